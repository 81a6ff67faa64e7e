import { StrictMode } from "react";
import { flushSync } from "react-dom";
import { createRoot } from "react-dom/client";
import { AiFirstShell } from "../../ui/AiFirstShell";
import { App } from "../../ui/App";
import { startLoadBeforeFirstRender } from "../../ui/root/startupLoad";
import "../../ui/styles/pageStyles";
import "../../ui/styles/main.css";

/** Validation fixture hook; nothing to prepare in a normal start. */
export async function runValidationFixture(): Promise<void> {}

const rootElement = document.getElementById("root");

function showFixtureFailure(error: unknown): void {
  const text = `QV-1F automatic validation fixture failed: ${String(error)}`;
  if (rootElement) rootElement.textContent = text;
  console.error(text);
}

runValidationFixture()
  .then(() => startLoadBeforeFirstRender())
  .then(() => {
    if (!rootElement) throw new Error("Target container is not a DOM element.");
    const root = createRoot(rootElement);
    // Rendered here and now rather than in a task of its own, behind whatever
    // else the page has queued meanwhile: the first frame shows the library.
    flushSync(() =>
      root.render(
        <StrictMode>
          <AiFirstShell>
            <App />
          </AiFirstShell>
        </StrictMode>,
      ),
    );
  })
  .catch(showFixtureFailure);

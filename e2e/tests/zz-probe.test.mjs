import { after, before, it } from "node:test";
import { openApp, settled } from "../lib/session.mjs";
import { openNovel, profileWithStoredChange } from "../lib/workbench.mjs";
import { sampleTitle } from "../lib/workspace.mjs";
import { installProbes, openSectionTimed, typeTimed } from "../../bench/window/pageProbes.mjs";

let app;
before(async () => {
  const profile = await profileWithStoredChange((w) => {
    const [book] = w.novels;
    book.outline = "纲".repeat(100000);
    return w;
  });
  app = await openApp({ profile });
});
after(() => app?.close());

it("probe", async () => {
  const { browser } = app;
  await browser.setTimeout({ script: 120_000 });
  const log = (name, v) => console.log(name, JSON.stringify(v));
  await openNovel(browser, sampleTitle);
  await settled(browser);
  await installProbes(browser);
  await openSectionTimed(browser, "全书大纲", ".outline-field", 1000);
  log("idle", await browser.executeAsync(async (done) => done(await window.__idleHold(2000))));
  log("type outline (react)", (await typeTimed(browser, ".outline-field", 6)).map((k) => [Math.round(k.script), Math.round(k.held)]));
  // A plain textarea of the same text and class, in the same place, the React one hidden.
  await browser.execute(() => {
    const react = document.querySelector(".outline-field");
    const plain = document.createElement("textarea");
    plain.className = "outline-field plain-probe";
    plain.value = react.value;
    react.parentElement.appendChild(plain);
    react.style.display = "none";
    react.classList.remove("outline-field");
  });
  await settled(browser);
  log("type plain", (await typeTimed(browser, ".plain-probe", 6)).map((k) => [Math.round(k.script), Math.round(k.held)]));
  log("idle", await browser.executeAsync(async (done) => done(await window.__idleHold(2000))));
  // defaultValue writes on the plain one, as React does per render
  log("type plain + defaultValue", await browser.executeAsync(async (done) => {
    const field = document.querySelector(".plain-probe");
    const keys = [];
    for (let i = 0; i < 6; i++) {
      const { held } = await window.__holding(async () => {
        field.value = field.value + "潮";
        field.defaultValue = field.value;
        await window.__afterPaint();
        await new Promise((r) => setTimeout(r, 80));
        return {};
      });
      keys.push(Math.round(held));
    }
    done(keys);
  }));
});

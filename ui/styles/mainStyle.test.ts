// The main style sheet applied to a page: the theme and focus-mode rules that
// must win over every screen's own rules.
import { readFileSync } from "node:fs";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

const sheets = ["ui/styles/main.css", "ui/workbench/workbench.css", "ui/settings/aiSettings.css"];

beforeEach(() => {
  for (const path of sheets) {
    const style = document.createElement("style");
    style.textContent = readFileSync(path, "utf8");
    document.head.appendChild(style);
  }
});

afterEach(() => {
  document.head.innerHTML = "";
  document.body.innerHTML = "";
  document.documentElement.removeAttribute("data-theme");
  document.documentElement.removeAttribute("data-focus");
});

describe("dark theme", () => {
  it.each([
    ["the library search", '<label class="library-search"><input id="field"></label>'],
    ["a form field", '<label class="form-field"><input id="field"></label>'],
    ["a form text area", '<label class="form-field"><textarea id="field"></textarea></label>'],
    [
      "the chapter search",
      '<aside class="chapter-list"><input class="chapter-search" id="field"></aside>',
    ],
    [
      "a provider form select",
      '<section class="provider-form"><select id="field"></select></section>',
    ],
  ])("shows %s on #302e2b with light text", (_name, markup) => {
    document.documentElement.setAttribute("data-theme", "dark");
    document.body.innerHTML = markup;
    const style = getComputedStyle(document.getElementById("field") as HTMLElement);
    expect(style.backgroundColor).toBe("#302e2b");
    expect(style.color).toBe("#eee9e2");
  });
});

describe("dark library search", () => {
  it("is one box: the box and its field share one colour", () => {
    document.documentElement.setAttribute("data-theme", "dark");
    document.body.innerHTML = '<label class="library-search" id="box"><input id="field"></label>';
    const background = (id: string) =>
      getComputedStyle(document.getElementById(id) as HTMLElement).backgroundColor;
    expect(background("box")).toBe(background("field"));
  });
});

describe("focus mode", () => {
  it("hides the chapter list and the AI panel and widens the text column", () => {
    document.documentElement.setAttribute("data-focus", "true");
    document.body.innerHTML =
      '<div class="chapter-layout"><aside class="chapter-list" id="list"></aside>' +
      '<main class="editor-panel"><div class="editor-column" id="column"></div></main>' +
      '<aside class="ai-panel" id="panel"></aside></div>';
    const style = (id: string) => getComputedStyle(document.getElementById(id) as HTMLElement);
    expect(style("list").display).toBe("none");
    expect(style("panel").display).toBe("none");
    expect(style("column").maxWidth).toBe("960px");
    expect(style("column").fontSize).toBe("18px");
  });
});

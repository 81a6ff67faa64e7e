import { afterEach, describe, expect, it } from "vitest";
import { applyAppearance, rememberAppearance, rememberedAppearance } from "./appearance";

const key = "inkmeadow-appearance";
const fresh = { theme: "system", uiScale: 1, focusMode: false };

afterEach(() => localStorage.clear());

describe("the remembered appearance", () => {
  it("gives back what was remembered, and a new document's look when nothing was", () => {
    expect(rememberedAppearance()).toEqual(fresh);
    rememberAppearance({ theme: "dark", uiScale: 1.2, focusMode: true });
    expect(rememberedAppearance()).toEqual({ theme: "dark", uiScale: 1.2, focusMode: true });
    // A preference the document leaves out is the default.
    rememberAppearance({ theme: "light" });
    expect(rememberedAppearance()).toEqual({ theme: "light", uiScale: 1, focusMode: false });
  });

  it.each([
    ["not JSON", "{dark", fresh],
    ["not an object", '"dark"', fresh],
    ["an unknown theme", '{"theme":"sepia","uiScale":1.2}', { ...fresh, uiScale: 1.2 }],
    ["a zoom out of range", '{"theme":"dark","uiScale":40}', { ...fresh, theme: "dark" }],
    ["a zoom that is no number", '{"theme":"dark","uiScale":"1.2"}', { ...fresh, theme: "dark" }],
    ["a focus mode that is no flag", '{"focusMode":"yes"}', fresh],
  ])("reads %s part by part, each unreadable part as new", (_, text, expected) => {
    localStorage.setItem(key, text);
    expect(rememberedAppearance()).toEqual(expected);
  });

  it("changes nothing when the storage refuses", () => {
    const refusing = {
      getItem: () => {
        throw new Error("SecurityError");
      },
      setItem: () => {
        throw new Error("QuotaExceededError");
      },
    } as unknown as Storage;
    expect(() => rememberAppearance({ theme: "dark" }, refusing)).not.toThrow();
    expect(rememberedAppearance(refusing)).toEqual(fresh);
  });
});

describe("the applied appearance", () => {
  const roomy = { width: 1920, height: 1080 };
  // A restored or imported document may hold any number: the page stays usable.
  it.each([
    [1.1, roomy, "1.1"],
    [undefined, roomy, "1"],
    [40, roomy, "1"],
    [0, roomy, "1"],
    [0.01, roomy, "1"],
    // A scale above 100 % only as far as the window holds the layout's least
    // room (1100 x 650): else the page's right side is drawn outside it.
    [1.2, { width: 1100, height: 650 }, "1"],
    [1.2, { width: 1280, height: 760 }, "1.163"],
    [1.2, { width: 1600, height: 700 }, "1.076"],
    [0.9, { width: 1100, height: 650 }, "0.9"],
  ])("zooms the page for a stored scale of %s in %o to %s", (uiScale, room, zoom) => {
    const root = document.createElement("html");
    applyAppearance(root, { theme: "dark", uiScale, focusMode: true }, () => false, room);
    expect(root.style.getPropertyValue("zoom")).toBe(zoom);
    expect(root.getAttribute("data-theme")).toBe("dark");
    expect(root.getAttribute("data-focus")).toBe("true");
  });
});

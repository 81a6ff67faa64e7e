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
  // A restored or imported document may hold any number: the page stays usable.
  it.each([
    [1.1, "1.1"],
    [undefined, "1"],
    [40, "1"],
    [0, "1"],
    [0.01, "1"],
  ])("zooms the page for a stored scale of %s to %s", (uiScale, zoom) => {
    const root = document.createElement("html");
    applyAppearance(root, { theme: "dark", uiScale, focusMode: true }, () => false);
    expect(root.style.getPropertyValue("zoom")).toBe(zoom);
    expect(root.getAttribute("data-theme")).toBe("dark");
    expect(root.getAttribute("data-focus")).toBe("true");
  });
});

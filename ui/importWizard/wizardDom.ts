// Building the wizard's elements. Every text goes in as a text node or an
// attribute value, never as markup, so nothing the imported file holds can
// become an element of the page.
import { basicEntities } from "../../io/importText";
import { anyTag } from "../../store/htmlTags";

type Child = Node | string | null | undefined | false;
type Attributes = Record<string, string | number | boolean | null | undefined>;

export function h<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attributes: Attributes = {},
  ...children: Child[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === null || value === undefined || value === false) continue;
    if (name === "className") element.className = String(value);
    else if (name === "value" && "value" in element)
      (element as HTMLInputElement).value = String(value);
    else if (name === "checked") (element as HTMLInputElement).checked = Boolean(value);
    else element.setAttribute(name, value === true ? "" : String(value));
  }
  for (const child of children) {
    if (child === null || child === undefined || child === false) continue;
    element.append(typeof child === "string" ? document.createTextNode(child) : child);
  }
  return element;
}

function flatten(html: string): string {
  return html
    .replace(/<\/p>/gi, " ")
    .replace(/<br\s*\/?>/gi, " ")
    .replace(anyTag, "")
    .replace(/&(?:nbsp|amp|lt|gt|quot|#39);/g, (entity) => basicEntities[entity])
    .replace(/\s+/g, " ")
    .trim();
}

/**
 * A one-line text of chapter HTML for a preview column, cut to `limit`
 * characters. Only as much of the HTML is read as the line needs, so a table
 * of 1,500 long chapters does not flatten every chapter whole.
 */
export function previewSnippet(html: string, limit: number): string {
  for (let window = 4096; ; window *= 4) {
    const whole = window >= html.length;
    // A tag cut at the window's end is left out, not shown as text.
    const text = flatten(whole ? html : html.slice(0, window).replace(/<[^>]*$/, ""));
    const characters = Array.from(text);
    if (characters.length > limit) return `${characters.slice(0, limit).join("")}…`;
    if (whole) return text;
  }
}

/** Aliases as the author types them: split at 、 , ， and line breaks. */
export function splitAliases(text: string): string[] {
  return text
    .split(/[、,，\n\r]+/)
    .map((alias) => alias.trim())
    .filter((alias) => alias !== "");
}

/** An input that hands every edit to `onInput` as it is typed. */
export function field(
  attributes: Attributes & { "aria-label": string },
  onInput: (value: string) => void,
): HTMLInputElement {
  const input = h("input", attributes);
  input.addEventListener("input", () => onInput(input.value));
  return input;
}

export function checkBox(
  checked: boolean,
  label: string,
  onChange: (checked: boolean) => void,
): HTMLInputElement {
  const box = h("input", { type: "checkbox", checked, "aria-label": label });
  box.addEventListener("change", () => onChange(box.checked));
  return box;
}

export function button(
  text: string,
  onClick: () => void,
  { className = "qv1ia-button", disabled = false } = {},
): HTMLButtonElement {
  const element = h("button", { type: "button", className, disabled }, text);
  element.addEventListener("click", onClick);
  return element;
}

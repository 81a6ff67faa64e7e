// The one measure of a text's length, for the engine's rules and every screen.
import { anyTag } from "./htmlTags";

/**
 * The length used by every length rule and every "字" figure: tags removed,
 * every whitespace character removed, UTF-16 code units counted. Character
 * entities are not decoded.
 */
export function countTextChars(text: string): number {
  return text.replace(anyTag, "").replace(/\s/g, "").length;
}

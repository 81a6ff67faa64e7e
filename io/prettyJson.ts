// The indented JSON text of a large document (a package's workspace.json, a
// novel's project.json: tens of megabytes) made a record at a time, with the
// page given back between records: JSON.stringify of the whole holds the page
// for as long as it takes (close to a second for a 1,500-chapter library).

import { workSlices } from "./yieldToPage";

/** Containers this deep and deeper (a chapter, a character) are written by one JSON.stringify. */
const wholeDepth = 4;
/** Text gathered into one part before it is handed on. */
const partLength = 256 * 1024;

const indentOf = (depth: number) => "\n" + "  ".repeat(depth);

/**
 * The parts that, joined, are exactly JSON.stringify(value, null, 2) (for a
 * value that has a JSON text at all; anything else gives no part).
 */
export async function prettyJsonParts(value: unknown): Promise<string[]> {
  const slices = workSlices();
  const parts: string[] = [];
  let gathered: string[] = [];
  let length = 0;
  const put = (text: string) => {
    gathered.push(text);
    length += text.length;
    if (length >= partLength) {
      parts.push(gathered.join(""));
      gathered = [];
      length = 0;
    }
  };

  // The value as JSON.stringify sees it for `key`: its toJSON's answer.
  const jsonValue = (item: unknown, key: string): unknown =>
    item !== null &&
    typeof item === "object" &&
    typeof (item as { toJSON?: unknown }).toJSON === "function"
      ? (item as { toJSON(key: string): unknown }).toJSON(key)
      : item;
  // What JSON.stringify leaves out of an object (and writes as null in a list).
  const omitted = (item: unknown) =>
    item === undefined || typeof item === "function" || typeof item === "symbol";

  async function write(item: unknown, depth: number): Promise<void> {
    if (
      item === null ||
      typeof item !== "object" ||
      depth >= wholeDepth ||
      item instanceof Number ||
      item instanceof String ||
      item instanceof Boolean
    ) {
      put(JSON.stringify(item, null, 2).replaceAll("\n", indentOf(depth)));
      await slices.pause();
      return;
    }
    const inner = indentOf(depth + 1);
    if (Array.isArray(item)) {
      if (item.length === 0) return put("[]");
      for (let index = 0; index < item.length; index += 1) {
        put(index === 0 ? `[${inner}` : `,${inner}`);
        const entry = jsonValue(item[index], String(index));
        await write(omitted(entry) ? null : entry, depth + 1);
      }
      return put(`${indentOf(depth)}]`);
    }
    let first = true;
    for (const [key, member] of Object.entries(item)) {
      const entry = jsonValue(member, key);
      if (omitted(entry)) continue;
      put(`${first ? "{" : ","}${inner}${JSON.stringify(key)}: `);
      first = false;
      await write(entry, depth + 1);
    }
    put(first ? "{}" : `${indentOf(depth)}}`);
  }

  const top = jsonValue(value, "");
  if (omitted(top)) return parts;
  await write(top, 0);
  if (gathered.length > 0) parts.push(gathered.join(""));
  return parts;
}

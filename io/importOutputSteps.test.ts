// The import's novels built a record at a time: the work on a chapter's text
// is spread one chapter a step, the draft is never changed, and the novels
// share nothing with it.
import { describe, expect, it, vi } from "vitest";
import { makeCharacter, makeNovel } from "../engine/testing/novelFixture";
import { chapter } from "../store/workspace/testing/fixtures";
import { newEntityMapping } from "./entityMapping";
import { buildImportDraft } from "./importDraft";
import { buildImportOutput, importOutputSteps } from "./importOutput";

/** Calls of the per-chapter text work, counted between two steps. */
const calls = vi.hoisted(() => ({ html: 0, references: 0 }));

vi.mock("./entityMapping", async (actual) => {
  const real = await actual<typeof import("./entityMapping")>();
  return {
    ...real,
    replaceHtmlWithTokens: (...args: Parameters<typeof real.replaceHtmlWithTokens>) => {
      calls.html += 1;
      return real.replaceHtmlWithTokens(...args);
    },
  };
});

vi.mock("../engine/foreshadows", async (actual) => {
  const real = await actual<typeof import("../engine/foreshadows")>();
  return {
    ...real,
    matchChapterReferences: (...args: Parameters<typeof real.matchChapterReferences>) => {
      calls.references += 1;
      return real.matchChapterReferences(...args);
    },
  };
});

const chapterCount = 40;

function longDraft() {
  const novel = makeNovel({
    chapters: Array.from({ length: chapterCount }, (_, index) =>
      chapter(`c${index}`, index + 1, {
        content: `<p>李云走进雾港，第${index + 1}次。</p>`,
        versions: [
          { id: `v${index}`, label: "旧稿", content: "<p>李云</p>", createdAt: "t" } as never,
        ],
      }),
    ),
    characters: [makeCharacter("p1", { name: "李云" })],
  });
  return buildImportDraft("雾港.txt", "txt", "UTF-8", novel, []);
}

const mappings = () => [{ ...newEntityMapping("李云"), target: "周衡" }];

/** Every object and list reachable from `value`. */
function objectsIn(value: unknown, found = new Set<object>()): Set<object> {
  if (value && typeof value === "object" && !found.has(value)) {
    found.add(value);
    for (const child of Object.values(value)) objectsIn(child, found);
  }
  return found;
}

describe("importOutputSteps", () => {
  it.each(["direct", "remix"] as const)(
    "%s: maps the HTML of and matches references in one chapter a step at most, every chapter once",
    (mode) => {
      const steps = importOutputSteps(longDraft(), mappings(), [], { mode });
      let mostHtml = 0;
      let mostReferences = 0;
      let count = 0;
      for (;;) {
        calls.html = 0;
        calls.references = 0;
        const step = steps.next();
        // A chapter's content and its one stored version.
        mostHtml = Math.max(mostHtml, calls.html);
        mostReferences = Math.max(mostReferences, calls.references);
        if (step.done) {
          expect(step.value).toHaveLength(mode === "direct" ? 1 : 2);
          break;
        }
        count += 1;
      }
      expect(mostHtml).toBe(2);
      expect(mostReferences).toBe(1);
      // Each pass over the chapters (building, mapping, matching, new ids) yields after each.
      expect(count).toBeGreaterThan(4 * chapterCount);
    },
  );

  it.each(["direct", "remix"] as const)(
    "%s: leaves the draft as it was and answers novels that share no object with it",
    (mode) => {
      const draft = longDraft();
      const before = structuredClone(draft);
      const novels = buildImportOutput(draft, mappings(), [], { mode });
      expect(draft).toEqual(before);
      const drafts = objectsIn(draft);
      expect([...objectsIn(novels)].filter((object) => drafts.has(object))).toEqual([]);
    },
  );
});

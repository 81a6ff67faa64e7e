// Entity mapping: renaming the people, places, factions and terms of an
// imported novel by literal text substitution, the name candidates the wizard
// proposes, the hit counts it shows and the checks before anything is written.
import { newId } from "../store/workspace";
import { finish, type Steps } from "../store/workspace/steps";
import type { ImportDraft, ImportChapterDraft } from "./importDraftTypes";
import { importHtmlToText } from "./importText";
import { mappingMessages } from "./importMessages";

export type EntityKind = "person" | "place" | "organization" | "term";

export const entityKindLabels: Record<EntityKind, string> = {
  person: "人物",
  place: "地点",
  organization: "势力",
  term: "专有词",
};

export interface EntityMapping {
  id: string;
  kind: EntityKind;
  source: string;
  target: string;
  aliases: string[];
  enabled: boolean;
}

export interface ImportRelationshipDraft {
  id: string;
  sourceMappingId: string;
  targetMappingId: string;
  label: string;
  closeness: number;
  note: string;
}

export type ImportIssueCode =
  | "title-required"
  | "chapter-required"
  | "mapping-required"
  | "duplicate-source-token"
  | "duplicate-target"
  | "character-name-collision"
  | "relationship-person-missing"
  | "relationship-self"
  | "duplicate-relationship"
  | "relationship-already-exists"
  | "relationship-label-required"
  | "relationship-closeness";

export interface ImportIssue {
  code: ImportIssueCode;
  message: string;
  mappingId?: string;
  relationshipId?: string;
}

export interface MappingHitStat {
  mappingId: string;
  count: number;
  examples: string[];
}

export function newEntityMapping(source = "", enabled = true): EntityMapping {
  return { id: newId(), kind: "person", source, target: source, aliases: [], enabled };
}

export function newImportRelationship(
  sourceMappingId: string,
  targetMappingId: string,
): ImportRelationshipDraft {
  return { id: newId(), sourceMappingId, targetMappingId, label: "", closeness: 50, note: "" };
}

export const candidateStopWords: readonly string[] = [
  "什么",
  "怎么",
  "这个",
  "那个",
  "自己",
  "他们",
  "她们",
  "我们",
  "你们",
  "没有",
  "已经",
  "因为",
  "所以",
  "如果",
  "只是",
  "然后",
  "突然",
  "终于",
  "似乎",
  "看着",
  "说道",
  "问道",
  "笑道",
  "点头",
  "摇头",
];

const ideographs = "[\\u4e00-\\u9fff]{2,4}";
const candidatePatterns = [
  new RegExp(
    `(${ideographs})(?:说道|说|问道|问|答道|答|笑道|冷声道|沉声道|开口|点头|摇头|转身|走进|走出|看向|望着)`,
    "g",
  ),
  new RegExp(`(?:名叫|名为|叫作|叫做)(${ideographs})`, "g"),
  // After a quotation the shortest name is taken: the longest would swallow
  // the 说 of "说道" (“走吧。”李云说道 names 李云, not 李云说).
  new RegExp(`“[^”]{1,60}”\\s*(${ideographs}?)(?:说|问|答|道)`, "g"),
];

// Made on first use: its collation data would otherwise load with the page.
let chineseOrder: Intl.Collator | null = null;

function includedChapters(chapters: readonly ImportChapterDraft[]): ImportChapterDraft[] {
  return chapters.filter((chapter) => chapter.include);
}

/** Names that the included chapters' speech and naming patterns suggest, most frequent first. */
export function extractNameCandidates(
  chapters: readonly ImportChapterDraft[],
  limit = 30,
): string[] {
  const text = includedChapters(chapters)
    .map((chapter) => importHtmlToText(chapter.html))
    .join("\n");
  const counts = new Map<string, number>();
  for (const pattern of candidatePatterns) {
    for (const match of text.matchAll(pattern)) {
      const name = match[1].trim();
      if (name === "" || candidateStopWords.includes(name)) continue;
      counts.set(name, (counts.get(name) ?? 0) + 1);
    }
  }
  const order = (chineseOrder ??= new Intl.Collator("zh-CN"));
  return [...counts]
    .sort(([a, countA], [b, countB]) => countB - countA || order.compare(a, b))
    .slice(0, limit)
    .map(([name]) => name);
}

export interface MappingToken {
  token: string;
  target: string;
  mappingId: string;
}

/** A mapping's source spellings: the source, then the aliases, trimmed, empty ones dropped. */
export function tokensOf(mapping: EntityMapping): string[] {
  return [mapping.source, ...mapping.aliases]
    .map((token) => token.trim())
    .filter((token) => token !== "");
}

/** The tokens of the enabled mappings, longest first (equal lengths keep mapping order). */
export function mappingTokens(mappings: readonly EntityMapping[]): MappingToken[] {
  return mappings
    .filter((mapping) => mapping.enabled)
    .flatMap((mapping) =>
      tokensOf(mapping).map((token) => ({
        token,
        target: mapping.target.trim(),
        mappingId: mapping.id,
      })),
    )
    .sort((a, b) => b.token.length - a.token.length);
}

/**
 * Replaces the tokens in `text`, longest first. The text is kept as pieces:
 * a replaced piece is never searched again, so a target that contains another
 * mapping's source stays as it is, and longer names win over the names they
 * contain. No placeholder is written into the text, so no later token can
 * match inside one.
 */
export function replaceWithTokens(text: string, tokens: readonly MappingToken[]): string {
  if (text === "" || tokens.length === 0) return text;
  // Each piece: [text, replaced]; only pieces not yet replaced are searched.
  let pieces: Array<[string, boolean]> = [[text, false]];
  for (const { token, target } of tokens) {
    if (!pieces.some(([piece, replaced]) => !replaced && piece.includes(token))) continue;
    const next: Array<[string, boolean]> = [];
    for (const piece of pieces) {
      if (piece[1] || !piece[0].includes(token)) {
        next.push(piece);
        continue;
      }
      piece[0].split(token).forEach((part, index) => {
        if (index > 0) next.push([target, true]);
        if (part !== "") next.push([part, false]);
      });
    }
    pieces = next;
  }
  return pieces.map(([piece]) => piece).join("");
}

export function replaceMappedText(text: string, mappings: readonly EntityMapping[]): string {
  return replaceWithTokens(text, mappingTokens(mappings));
}

const unmappedParents = new Set(["script", "style"]);

function replaceInParsedHtml(html: string, tokens: readonly MappingToken[]): string {
  const body = new DOMParser().parseFromString(`<body>${html}</body>`, "text/html").body;
  const stack: Node[] = [body];
  while (stack.length > 0) {
    const node = stack.pop()!;
    if (node.nodeType === 3) {
      const parent = node.parentNode as Element | null;
      if (!parent || !unmappedParents.has(parent.nodeName.toLowerCase()))
        node.nodeValue = replaceWithTokens(node.nodeValue ?? "", tokens);
      continue;
    }
    for (const child of Array.from(node.childNodes)) stack.push(child);
  }
  return body.innerHTML;
}

/** A tag, its quoted attribute values included (they may hold ">"). */
const tagPattern = /<[^>"']*(?:(?:"[^"]*"|'[^']*')[^>"']*)*>/g;
/** Markup whose text the plain reading below would get wrong: left to the parser. */
const needsParser = /<(?:script|style|textarea|title|!--|!\[CDATA\[)/i;
const textEntities: Record<string, string> = {
  "&amp;": "&",
  "&lt;": "<",
  "&gt;": ">",
  "&quot;": '"',
  "&#39;": "'",
  "&nbsp;": "\u00a0",
};

/**
 * The text pieces between the tags of editor HTML, replaced where a token
 * occurs, as the parser would: the same text nodes, the same escaping. Null
 * when the HTML holds markup or references this reading does not handle.
 */
function replaceInTextPieces(html: string, tokens: readonly MappingToken[]): string | null {
  if (needsParser.test(html)) return null;
  let out = "";
  let last = 0;
  const piece = (raw: string): string | null => {
    if (raw === "") return raw;
    const text = raw.replace(/&[^;\s]*;/g, (entity) => textEntities[entity] ?? "\u0000");
    if (text.includes("\u0000") || (text.includes("&") && /&[a-zA-Z#]/.test(text))) return null;
    const replaced = replaceWithTokens(text, tokens);
    if (replaced === text) return raw;
    return replaced
      .replace(/&/g, "&amp;")
      .replace(/</g, "&lt;")
      .replace(/>/g, "&gt;")
      .replace(/\u00a0/g, "&nbsp;");
  };
  for (const match of html.matchAll(tagPattern)) {
    const text = piece(html.slice(last, match.index));
    if (text === null) return null;
    out += text + match[0];
    last = match.index + match[0].length;
  }
  const tail = piece(html.slice(last));
  return tail === null ? null : out + tail;
}

/**
 * Replaces the tokens in the text of chapter HTML only: tags and attributes
 * stay as they are, and a name split across two text nodes (half of it bold)
 * is not replaced. Editor HTML is read piece by piece between its tags; other
 * HTML is parsed in an inert document.
 */
export function replaceHtmlWithTokens(html: string, tokens: readonly MappingToken[]): string {
  if (html === "" || tokens.length === 0) return html;
  // A token without characters that HTML escapes occurs in the text as written.
  const plain = tokens.every(({ token }) => !/[&<>"'\u00a0]/.test(token));
  if (plain && !tokens.some(({ token }) => html.includes(token))) return html;
  return replaceInTextPieces(html, tokens) ?? replaceInParsedHtml(html, tokens);
}

/** The parser's reading alone, for the tests that hold the two readings side by side. */
export const replaceHtmlByParsing = replaceInParsedHtml;

export function replaceMappedHtml(html: string, mappings: readonly EntityMapping[]): string {
  return replaceHtmlWithTokens(html, mappingTokens(mappings));
}

function issue(
  code: ImportIssueCode,
  message: string,
  owner: Partial<ImportIssue> = {},
): ImportIssue {
  return { code, message, ...owner };
}

const isPerson = (mapping: EntityMapping | undefined) =>
  mapping?.enabled && mapping.kind === "person";

/** Everything that keeps the import from being written, in the order the author should fix it. */
export function validateImport(
  draft: ImportDraft,
  mappings: readonly EntityMapping[],
  relationships: readonly ImportRelationshipDraft[],
): ImportIssue[] {
  const issues: ImportIssue[] = [];
  if (draft.title.trim() === "")
    issues.push(issue("title-required", mappingMessages.titleRequired));
  if (!draft.chapters.some((chapter) => chapter.include))
    issues.push(issue("chapter-required", mappingMessages.chapterRequired));

  const tokenOwners = new Map<string, string>();
  const targetOwners = new Map<string, string>();
  for (const mapping of mappings) {
    if (!mapping.enabled) continue;
    const owner = { mappingId: mapping.id };
    if (mapping.source.trim() === "" || mapping.target.trim() === "") {
      issues.push(issue("mapping-required", mappingMessages.mappingRequired, owner));
      continue;
    }
    for (const token of tokensOf(mapping)) {
      const claimed = tokenOwners.get(token);
      if (claimed !== undefined && claimed !== mapping.id)
        issues.push(
          issue("duplicate-source-token", mappingMessages.duplicateSourceToken(token), owner),
        );
      tokenOwners.set(token, mapping.id);
    }
    const key = `${mapping.kind}:${mapping.target.trim()}`;
    const claimed = targetOwners.get(key);
    if (claimed !== undefined && claimed !== mapping.id)
      issues.push(
        issue("duplicate-target", mappingMessages.duplicateTarget(mapping.target.trim()), owner),
      );
    targetOwners.set(key, mapping.id);
  }

  // A mapped name is held by the first character that has it, with that
  // character's own name. Characters that shared a name before any mapping
  // (two cards left as 新人物) do not collide: no mapping could part them.
  const tokens = mappingTokens(mappings);
  const mappedNames = new Map<string, string>();
  const characterNames = new Map<string, string>();
  for (const character of draft.sourceNovel.characters) {
    const own = (character.name ?? "").trim();
    const name = replaceWithTokens(character.name ?? "", tokens).trim();
    characterNames.set(character.id, name);
    if (name === "") continue;
    const holder = mappedNames.get(name);
    if (holder === undefined) mappedNames.set(name, own);
    else if (holder !== own)
      issues.push(issue("character-name-collision", mappingMessages.characterNameCollision(name)));
  }
  const existingPairs = new Set<string>();
  for (const relationship of draft.sourceNovel.relationships) {
    const a = characterNames.get(relationship.sourceCharacterId) ?? "";
    const b = characterNames.get(relationship.targetCharacterId) ?? "";
    if (a !== "" && b !== "") existingPairs.add(JSON.stringify([a, b]));
  }

  const byId = new Map(mappings.map((mapping) => [mapping.id, mapping]));
  const draftedPairs = new Set<string>();
  for (const relationship of relationships) {
    const owner = { relationshipId: relationship.id };
    const from = byId.get(relationship.sourceMappingId);
    const to = byId.get(relationship.targetMappingId);
    if (!isPerson(from) || !isPerson(to)) {
      issues.push(
        issue("relationship-person-missing", mappingMessages.relationshipPersonMissing, owner),
      );
    } else if (from === to) {
      issues.push(issue("relationship-self", mappingMessages.relationshipSelf, owner));
    } else {
      const a = from!.target.trim();
      const b = to!.target.trim();
      const pair = JSON.stringify([a, b]);
      if (draftedPairs.has(pair))
        issues.push(
          issue("duplicate-relationship", mappingMessages.duplicateRelationship(a, b), owner),
        );
      else if (existingPairs.has(pair))
        issues.push(
          issue("relationship-already-exists", mappingMessages.relationshipExists(a, b), owner),
        );
      draftedPairs.add(pair);
    }
    if (relationship.label.trim() === "")
      issues.push(
        issue("relationship-label-required", mappingMessages.relationshipLabelRequired, owner),
      );
    const closeness = relationship.closeness;
    if (
      typeof closeness !== "number" ||
      !Number.isFinite(closeness) ||
      closeness < 0 ||
      closeness > 100
    )
      issues.push(issue("relationship-closeness", mappingMessages.relationshipCloseness, owner));
  }
  return issues;
}

const maskChar = "\ue000";
const maxExamples = 3;

const isLowSurrogate = (code: number) => code >= 0xdc00 && code <= 0xdfff;

/** `at` (at least 0), moved back to the start of the character it falls inside. */
function wholeStart(text: string, at: number): number {
  if (at <= 0) return 0;
  return isLowSurrogate(text.charCodeAt(at)) ? at - 1 : at;
}

/** `at` (at most the length), moved on to the end of the character it falls inside. */
function wholeEnd(text: string, at: number): number {
  if (at >= text.length) return text.length;
  return isLowSurrogate(text.charCodeAt(at)) ? at + 1 : at;
}

/**
 * Counts `tokens` in one chapter's text, masking what it counted so no
 * shorter name counts it again; yields after each token, so that a long
 * chapter with many names is counted a name at a time.
 */
function* countInTextSteps(
  title: string,
  text: string,
  tokens: readonly MappingToken[],
  stats: Map<string, MappingHitStat>,
): Steps<void> {
  let working = text;
  for (const [index, { token, mappingId }] of tokens.entries()) {
    let at = working.indexOf(token);
    if (at !== -1) {
      const stat = stats.get(mappingId)!;
      while (at !== -1) {
        stat.count += 1;
        if (stat.examples.length < maxExamples) {
          const excerpt = text
            .slice(wholeStart(text, at - 20), wholeEnd(text, at + token.length + 20))
            .replace(/\s+/g, " ");
          stat.examples.push(`${title}：${excerpt}`);
        }
        at = working.indexOf(token, at + token.length);
      }
      // Masked only for the shorter tokens still to come.
      if (index < tokens.length - 1)
        working = working.split(token).join(maskChar.repeat(token.length));
    }
    yield;
  }
}

/** The texts the hit counter reads: the included chapters, as (title, plain text). */
export type HitTexts = ReadonlyArray<{ title: string; text: string }>;

export function hitTextsOf(draft: ImportDraft): HitTexts {
  return includedChapters(draft.chapters).map((chapter) => ({
    title: chapter.title,
    text: importHtmlToText(chapter.html),
  }));
}

/**
 * Occurrences of each mapping in the included chapters. Enabled mappings are
 * counted together, longest name first, so a name inside a longer counted
 * name does not count; a disabled mapping is counted by itself. Yields after
 * each name counted in a chapter: a long book is counted a slice at a time.
 */
export function* countMappingHitsSteps(
  texts: HitTexts,
  mappings: readonly EntityMapping[],
): Steps<MappingHitStat[]> {
  const stats = new Map(
    mappings.map((mapping) => [
      mapping.id,
      { mappingId: mapping.id, count: 0, examples: [] as string[] },
    ]),
  );
  const enabled = mappingTokens(mappings);
  const disabled = mappings
    .filter((mapping) => !mapping.enabled)
    .map((mapping) => mappingTokens([{ ...mapping, enabled: true }]))
    .filter((tokens) => tokens.length > 0);
  for (const { title, text } of texts) {
    yield* countInTextSteps(title, text, enabled, stats);
    for (const tokens of disabled) yield* countInTextSteps(title, text, tokens, stats);
  }
  return mappings.map((mapping) => stats.get(mapping.id)!);
}

/** `countMappingHitsSteps` at once. */
export function countMappingHitsIn(
  texts: HitTexts,
  mappings: readonly EntityMapping[],
): MappingHitStat[] {
  return finish(countMappingHitsSteps(texts, mappings));
}

export function countMappingHits(
  draft: ImportDraft,
  mappings: readonly EntityMapping[],
): MappingHitStat[] {
  return countMappingHitsIn(hitTextsOf(draft), mappings);
}

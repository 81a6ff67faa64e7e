// Reading the structure of a plain-text novel: Chinese numerals, chapter and
// volume heading lines, the title and author lines near the top, and the split
// of the whole text into chapters.
import { textImportMessages } from "./importMessages";
import { countImportChars, textToParagraphHtml } from "./importText";

const numeralChars = "零〇一二两三四五六七八九十百千万0-9";
const numeral = `[${numeralChars}]+`;
/** The separators allowed between a heading's number and its title. */
const separator = "[：:、.．\\-—]";
const follows = `(?=$|\\s|${separator})`;

const wholeNumeral = new RegExp(`^${numeral}$`);

const digitValues: Record<string, number> = {
  零: 0,
  〇: 0,
  一: 1,
  二: 2,
  两: 2,
  三: 3,
  四: 4,
  五: 5,
  六: 6,
  七: 7,
  八: 8,
  九: 9,
};
const unitValues: Record<string, number> = { 十: 10, 百: 100, 千: 1000 };

/**
 * The value of a numeral in ASCII digits or Chinese characters, or null. A
 * value past the integers a number holds exactly is none: read, it would be
 * shown as "1e+23" and counted on from wrongly.
 */
export function parseChineseNumber(text: string): number | null {
  const value = numeralValue(text);
  return value !== null && Number.isSafeInteger(value) ? value : null;
}

function numeralValue(text: string): number | null {
  const compact = text.replace(/\s+/g, "");
  if (/^[0-9]+$/.test(compact)) return Number(compact);
  if (compact === "" || !wholeNumeral.test(compact)) return null;
  const chars = Array.from(compact, (char) =>
    /[0-9]/.test(char) ? "零一二三四五六七八九"[Number(char)] : char,
  );
  if (!chars.some((char) => char in unitValues || char === "万"))
    return Number(chars.map((char) => digitValues[char]).join(""));
  let total = 0;
  let section = 0;
  let digit = 0;
  for (const char of chars) {
    if (char in digitValues) digit = digitValues[char];
    else if (char in unitValues) {
      section += (digit || 1) * unitValues[char];
      digit = 0;
    } else {
      section += digit;
      total += (section || 1) * 10000;
      section = 0;
      digit = 0;
    }
  }
  return total + section + digit;
}

/**
 * What ends a line of an imported text: a line feed, a carriage return with or
 * without one, and the Unicode line and paragraph separators.
 */
const lineEnds = /\r\n?|\n|[\u2028\u2029]/;

export interface ChapterHeading {
  number: number | null;
  title: string;
}

const markdownMark = /^#{1,6}\s*/;
const bodyPrefix = /^正文[\s·•｜|:/：-]*/;
// 回 and 节 start words of a line of prose as well (第三回合, 第二节课): as
// heading words they stand at the end, or before white space or a separator.
const chapterPattern = new RegExp(
  `^第\\s*(${numeral})\\s*(?:章|[回节]${follows})\\s*${separator}?\\s*(.*)$`,
);
const englishPattern = /^chapter\s*([0-9]+)\s*[：:.-]?\s*(.*)$/i;
const keywordPattern = new RegExp(
  `^(序章|楔子|引子|尾声|后记|终章)${follows}\\s*${separator}?\\s*(.*)$`,
);
const extraPattern = new RegExp(
  `^番外${follows}[\\s：:、.．\\-—]*(${numeral})?\\s*${separator}?\\s*(.*)$`,
);

export function parseChapterHeading(line: string): ChapterHeading | null {
  const cleaned = line.trim().replace(markdownMark, "").replace(bodyPrefix, "");
  let match = chapterPattern.exec(cleaned);
  if (match) {
    const number = parseChineseNumber(match[1]);
    const rest = match[2].trim();
    const title = rest || (number ? `第${number}章` : cleaned);
    return { number, title };
  }
  match = englishPattern.exec(cleaned);
  if (match)
    return {
      number: parseChineseNumber(match[1]),
      title: match[2].trim() || `Chapter ${match[1]}`,
    };
  match = keywordPattern.exec(cleaned);
  if (match) {
    const rest = match[2].trim();
    return { number: null, title: rest ? `${match[1]} ${rest}` : match[1] };
  }
  match = extraPattern.exec(cleaned);
  if (match) {
    const parts = ["番外", match[1] ?? "", match[2].trim()].filter((part) => part !== "");
    return { number: null, title: parts.join(" ") };
  }
  return null;
}

const volumePattern = new RegExp(`^第(${numeral})卷${follows}\\s*${separator}?\\s*(.*)$`);
const shortVolumePattern = new RegExp(`^卷(${numeral})${follows}\\s*${separator}?\\s*(.*)$`);

export function parseVolumeHeading(line: string): string | null {
  const cleaned = line.trim().replace(markdownMark, "");
  const match = volumePattern.exec(cleaned) ?? shortVolumePattern.exec(cleaned);
  if (!match) return null;
  const value = parseChineseNumber(match[1]);
  const short = match[0].startsWith("卷");
  const name = value ? `第${value}卷` : short ? `卷${match[1]}` : `第${match[1]}卷`;
  const rest = match[2].trim();
  return rest ? `${name} ${rest}` : name;
}

/** Title and author from the 书名 / 作者 lines (or a level-1 Markdown heading) near the top. */
export function detectTitleAuthor(
  text: string,
  fallback: string,
): { title: string; author: string } {
  // Lines end where the chapter split ends them: a lone carriage return too.
  const lines: string[] = [];
  const lineEnd = new RegExp(lineEnds.source, "g");
  let start = 0;
  for (let count = 0; count < 30 && start <= text.length; count += 1) {
    const end = lineEnd.exec(text);
    const line = text.slice(start, end ? end.index : text.length).trim();
    if (line !== "") lines.push(line);
    if (!end) break;
    start = lineEnd.lastIndex;
  }
  const labelled = (pattern: RegExp) => {
    for (const line of lines) {
      const match = pattern.exec(line);
      if (match && match[1].trim() !== "") return match[1].trim();
    }
    return null;
  };
  const author = labelled(/^(?:作者|作家)\s*[：:](.*)$/) ?? "";
  const heading = lines.find((line) => /^#[ \t]/.test(line));
  const title =
    labelled(/^(?:书名|作品名)\s*[：:](.*)$/) ?? (heading ? heading.slice(1).trim() : fallback);
  return { title, author };
}

export interface SplitChapter {
  number: number;
  title: string;
  volumeTitle: string;
  html: string;
  include: boolean;
}

interface OpenChapter {
  number: number;
  title: string;
  volumeTitle: string;
  lines: string[];
}

function closeChapter(open: OpenChapter, chapters: SplitChapter[], warnings: string[]): void {
  const html = textToParagraphHtml(open.lines.join("\n").trim());
  const include = countImportChars(html) > 0;
  if (!include) warnings.push(textImportMessages.noBody(open.title));
  chapters.push({
    number: open.number,
    title: open.title,
    volumeTitle: open.volumeTitle,
    html,
    include,
  });
}

const markdownChapterLine = /^#{2,3}(?!#)\s+(\S.*)$/;

function splitAtMarkdownHeadings(lines: string[]): SplitChapter[] | null {
  const starts = lines.flatMap((line, index) => (markdownChapterLine.test(line) ? [index] : []));
  if (starts.length < 2) return null;
  const discard: string[] = [];
  const chapters: SplitChapter[] = [];
  starts.forEach((start, position) => {
    const open: OpenChapter = {
      number: position + 1,
      title: lines[start].replace(/^#{2,3}/, "").trim(),
      volumeTitle: "第一卷",
      lines: lines.slice(start + 1, starts[position + 1] ?? lines.length),
    };
    closeChapter(open, chapters, discard);
  });
  return chapters;
}

/**
 * Splits a whole text at its chapter headings (volume headings name the volume
 * of the chapters after them), with Markdown sub-headings and a single chapter
 * as the fall-backs.
 */
export function splitImportChapters(text: string): {
  chapters: SplitChapter[];
  warnings: string[];
} {
  // U+2028 and U+2029 end lines too: left inside a line, where a heading's
  // title cannot span them, they made its match try every split of the
  // spaces before them (minutes for a line of 20,000).
  const lines = text.split(lineEnds);
  const chapters: SplitChapter[] = [];
  const warnings: string[] = [];
  let volume = "第一卷";
  let current: OpenChapter | null = null;
  let seen = false;
  let next = 1;

  const openChapter = (heading: ChapterHeading) => {
    seen = true;
    if (current) closeChapter(current, chapters, warnings);
    const number = heading.number ?? next;
    next = Math.max(next + 1, number + 1);
    current = { number, title: heading.title, volumeTitle: volume, lines: [] };
  };

  for (const line of lines) {
    const volumeTitle = parseVolumeHeading(line);
    if (volumeTitle !== null) {
      if (current) closeChapter(current, chapters, warnings);
      current = null;
      // "第一卷 第一章 初遇" on one line names the volume and starts its first chapter.
      const inline = inlineChapterOf(volumeTitle);
      volume = inline ? inline.volume : volumeTitle;
      if (inline) openChapter(inline.heading);
      continue;
    }
    const heading = parseChapterHeading(line);
    if (heading) openChapter(heading);
    else if (current) (current as OpenChapter).lines.push(line);
  }
  if (current) closeChapter(current, chapters, warnings);

  if (!seen) {
    const markdown = splitAtMarkdownHeadings(lines);
    if (markdown) return { chapters: markdown, warnings: [textImportMessages.markdownSplit] };
    const html = textToParagraphHtml(lines.join("\n"));
    return {
      chapters: [
        {
          number: 1,
          title: textImportMessages.wholeTextTitle,
          volumeTitle: "第一卷",
          html,
          include: countImportChars(html) > 0,
        },
      ],
      warnings: [textImportMessages.singleChapter],
    };
  }

  const counts = new Map<number, number>();
  for (const chapter of chapters) counts.set(chapter.number, (counts.get(chapter.number) ?? 0) + 1);
  const repeated = [...counts].filter(([, count]) => count > 1).map(([number]) => number);
  if (repeated.length > 0) warnings.push(textImportMessages.duplicateNumbers(repeated));
  return { chapters, warnings };
}

const chapterStart = new RegExp(`^第\\s*${numeral}\\s*[章回节]`);

/**
 * A volume heading whose rest holds a chapter heading, after the volume's own
 * name or not ("第一卷 南港 第一章 风起"): the volume's name and that chapter.
 */
function inlineChapterOf(volumeTitle: string): { volume: string; heading: ChapterHeading } | null {
  for (const space of volumeTitle.matchAll(/\s+/g)) {
    const rest = volumeTitle.slice(space.index + space[0].length);
    if (!chapterStart.test(rest)) continue;
    const heading = parseChapterHeading(rest);
    if (heading) return { volume: volumeTitle.slice(0, space.index), heading };
  }
  return null;
}

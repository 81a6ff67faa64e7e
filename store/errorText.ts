// The text of a failure as a status line, an alert or a record shows it. The
// program's own sentences stay as they are; a raw cause inside one (the
// system's, SQLite's, a parser's words) is shown as a short Chinese phrase
// (errorCauses.ts), and the raw text goes to the diagnostic log.

import { causePhrase, causePhrases } from "./errorCauses";
import { failureText, logError } from "./persistence/diagnostics";

/** Any CJK ideograph: a piece holding none is in a foreign language or raw. */
const ideograph = /[\u3400-\u9fff\uf900-\ufaff]/;

/**
 * The pieces a raw cause can stand in: the runs between the full-width colon
 * that ends a sentence's "what failed", the full-width brackets around a
 * detail, the full-width semicolon between two failures of one run and the
 * full stop after a sentence (a provider's own message follows one).
 */
const piece = /[^：（）。；]+/g;

/**
 * A model provider's failure as the back-end words it (gateway/provider_error.cpp):
 * the sentence, after which the provider's own message follows unchanged.
 */
const providerSentence = /模型[^（。：]*（\d{3}[^）]*）[^。]*。|模型接口返回 \d{3}[^：]*：/;

/** A JavaScript error's kind before its message ("SyntaxError: "), which says nothing to the author. */
const errorKind = /^\s*(?:[A-Z][A-Za-z]*Error|Error|DOMException): /;

/** The failure's own text: a rejection's text, an Error's message, anything else as text. */
export function rawErrorText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

/** A failure's text in plain words, and whether a raw cause was hidden in the doing. */
function plainWords(text: string): { text: string; hidden: boolean } {
  let hidden = false;
  const provider = providerSentence.exec(text);
  const end = provider ? provider.index + provider[0].length : text.length;
  const words = text.slice(0, end).replace(piece, (found) => {
    const bare = found.replace(errorKind, "");
    let phrase = causePhrase(bare);
    // A JavaScript error whose message names no known cause is the program's own fault.
    if (phrase === null && bare !== found && !ideograph.test(bare)) phrase = causePhrases.internal;
    if (phrase === null) return bare;
    hidden = true;
    return phrase;
  });
  const plain = words + text.slice(end);
  if (ideograph.test(plain)) return { text: plain, hidden };
  return { text: causePhrases.internal, hidden: true };
}

/**
 * A failure's text with each raw cause in it replaced by its phrase, and
 * whole as the internal-error phrase when none of it is Chinese. Changes
 * nothing else: a provider's message after the program's sentence, a file
 * name, the program's own words stay. For texts kept in a record, whose raw
 * form was logged when they arose.
 */
export function plainErrorText(text: string): string {
  return plainWords(text).text;
}

/**
 * The text of a failure for the author: `plainErrorText` of its own text.
 * When that hides a raw cause, the raw text is written to the diagnostic log.
 */
export function errorText(error: unknown): string {
  const plain = plainWords(rawErrorText(error));
  if (plain.hidden) void logError(`Shown to the author in plain words: ${failureText(error)}`);
  return plain.text;
}

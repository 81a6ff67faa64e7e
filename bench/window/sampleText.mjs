// Repeatable Chinese filler text for the window benchmarks: the same seed gives the same text.
const alphabet =
  "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可也你说年而道天那下雨夜灯塔潮声旧信林澜周沉码头北岸风雾";

export function sampleText(length, seed) {
  let state = seed >>> 0 || 1;
  let out = "";
  for (let i = 0; i < length; i += 1) {
    state = (state * 1664525 + 1013904223) >>> 0;
    out += alphabet[state % alphabet.length];
  }
  return out;
}

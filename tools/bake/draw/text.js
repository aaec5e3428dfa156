// Lettering. (x, y) is the middle of the text, or the middle of its left or right end with `anchor` "start" or "end".
import { linear } from "./paint.js";
import { NIGHT_INK } from "./palette.js";
import { element, stroke } from "./svg.js";

export const TITLE_FONT = "Ma Shan Zheng";
const TEXT_FONT = "LXGW WenKai";
const BASELINE_DROP = 0.35;
const TITLE_GOLD = linear(["#fffbe6", "#ffe09a .55", "#e0a040"]);

export function text(x, y, size, words, options = {}) {
  const {
    fill = "#fff",
    outline = NIGHT_INK,
    outlineWidth = 4,
    anchor = "middle",
    font = TEXT_FONT,
    spacing,
  } = options;
  const setting = {
    x,
    y: y + size * BASELINE_DROP,
    fontSize: size,
    fontFamily: font,
    fontWeight: font === TEXT_FONT ? 700 : undefined,
    textAnchor: anchor,
    letterSpacing: spacing,
  };
  return [
    outlineWidth > 0 && element("text", { ...setting, fill: "none", ...stroke(outline, outlineWidth) }, `${words}`),
    element("text", { ...setting, fill }, `${words}`),
  ];
}

/** Gilded brush lettering, legible from 30 pixels up. */
export const title = (x, y, size, words, options) =>
  text(x, y, size, words, { font: TITLE_FONT, fill: TITLE_GOLD, outline: "#2a1206", outlineWidth: 5, ...options });

/** Characters one below the other, centred on (x, y); `letter` is `text`, `title` or the like. */
export const column = (x, y, size, words, letter) =>
  [...words].map((glyph, row) => letter(x, y + (row - (words.length - 1) / 2) * size * 1.04, size, glyph));

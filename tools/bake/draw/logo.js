import { brush } from "./brush.js";
import { DRY_BRUSH, roughEdge, shadow } from "./filters.js";
import { star } from "./motifs.js";
import { ACROSS, linear, linearBetween } from "./paint.js";
import { GOLD } from "./palette.js";
import { box, stud } from "./surfaces.js";
import { element, group, mirrored, place, rect, stroke } from "./svg.js";
import { column, text, title, TITLE_FONT } from "./text.js";

/** The title font's v reads as a u, so that letter is drawn. */
const wordmark = (attributes) =>
  group(
    { fontFamily: TITLE_FONT, fontSize: 176, ...attributes },
    element("text", { x: 88, y: 272, fontSize: 215 }, "T"),
    element("text", { x: 186, y: 268 }, "o"),
    brush("254,196,6 264,192,17 274,226,16 286,264,13"),
    brush("285,266,12 302,232,11 318,196,15 314,184,5"),
    element("text", { x: 331, y: 268, letterSpacing: 5 }, "rane"),
  );

/** A cinnabar seal about the origin with its characters one below the other. */
export function seal(size, words) {
  const height = size * (words.length + 0.4);
  const carved = { font: TITLE_FONT, fill: "#fff0dc", outlineWidth: 0 };
  return [
    box(size * 1.32, height, 5, "#c8322a", { filter: roughEdge(4) }),
    column(0, 0, size, words, (...glyph) => text(...glyph, carved)),
  ];
}

/** 720 by 330, about the origin. */
export const logo = () =>
  place(
    { x: -380, y: -245 },
    brush("60,250,30 200,232,130 450,214,140 700,176,40", "#a8242a", { filter: DRY_BRUSH, opacity: 0.85 }),
    place(
      { x: 20, filter: shadow(8, 6, "#000", 0.8) },
      wordmark({ fill: "#2a1008", ...stroke("#2a1008", 10) }),
      wordmark({ fill: linearBetween(["#fffdf0", "#ffe298 .55", "#d8922c"], [0, 130, 0, 285]) }),
    ),
    star(212, 126, 1.3),
    star(610, 196, 0.9),
    title(380, 346, 62, "百层试炼", { spacing: 12 }),
    mirrored(380, rect(110, 344, 110, 1.6, linear([`${GOLD} 0 0`, GOLD], ACROSS)), stud(224, 345)),
    place({ x: 662, y: 300 }, seal(27, "修仙")),
  );

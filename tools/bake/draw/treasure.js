// Money and the things that hold it.
import { brush } from "./brush.js";
import { cloudPattern, glow, star } from "./motifs.js";
import { linear, sphere } from "./paint.js";
import { GOLD_TRIM, LACQUERS, MATERIALS, PALE_GOLD } from "./palette.js";
import { box, stud } from "./surfaces.js";
import { circle, ellipse, mirrored, path, place, rect, ring, stroke, times } from "./svg.js";
import { title } from "./text.js";

/** A copper coin, 30 across at scale 1. */
export const coin = (x, y, scale = 1) =>
  place(
    { x, y, scale },
    circle(0, 0, 15, GOLD_TRIM, stroke("#5a3410", 1.5)),
    ring(0, 0, 11.5, "#8a5a1c", 1),
    box(9, 9, 0, "#2a1808", stroke("#fff0b8", 1.2)),
  );

/** A gold ingot, 42 across at scale 1. */
export const ingot = (x, y, scale = 1, rotate = 0) =>
  place(
    { x, y, scale, rotate },
    ellipse(0, -4, 17, 5, "#a86818"),
    circle(0, -5, 9.5, sphere(["#fffbe0", "#f0b030"]), stroke("#7a4410", 1)),
    path(
      "M-21,-9Q-10,1 0,1Q10,1 21,-9Q19,8 10,13H-10Q-19,8 -21,-9Z",
      linear(["#fff0a0", "#f4b838", "#b86c18"]),
      stroke("#6a3a10", 1.2),
    ),
  );

/** A pyramid of coins or ingots with `rows` rows, its lowest centred on (x, y). */
export function heap(piece, x, y, scale, rows) {
  const row = (level) => times(rows - level, (i) => piece((i - (rows - level - 1) / 2) * 30, -level * 17));
  return place({ x, y, scale }, times(rows, row).reverse());
}

const LACQUERED_WOOD = linear(["#e8583c", "#a82428", "#5a1018"]);
const BRASS_EDGE = stroke("#4a2808", 1.2);

const closedLid = () => [
  path("M-50,-4V-16Q-50,-38 -28,-38H28Q50,-38 50,-16V-4Z", LACQUERED_WOOD, stroke(GOLD_TRIM, 3)),
  mirrored(0, rect(24, -39, 9, 35, GOLD_TRIM, BRASS_EDGE)),
  glow(-6, -29, 34, "#fff", 0.35, 7),
];

const raisedLid = () => [
  path("M-48,-6L-54,-40Q-54,-52 -38,-52H38Q54,-52 54,-40L48,-6Z", linear(["#7a1c20", "#2c0810"]), stroke(GOLD_TRIM, 3)),
  glow(0, -14, 62, "#ffd870", 0.95, 48),
  heap(ingot, 0, -10, 0.95, 3),
  star(-36, -34, 0.8),
  star(34, -42, 0.6),
];

/** A lacquered chest about the origin, 104 across at scale 1. */
export const chest = (scale, { open = false } = {}) =>
  place(
    { scale },
    glow(0, 42, 60, "#000", 0.7, 10),
    open ? raisedLid() : closedLid(),
    rect(-48, -4, 96, 44, LACQUERED_WOOD, { rx: 3, ...stroke(GOLD_TRIM, 3) }),
    mirrored(0, rect(24, -4, 9, 45, GOLD_TRIM, BRASS_EDGE), stud(28.5, 18, 0.6)),
    rect(-52, -7, 104, 7, GOLD_TRIM, { rx: 2, ...BRASS_EDGE }),
    circle(0, 6, 12, GOLD_TRIM, BRASS_EDGE),
    circle(0, 6, 6, sphere(MATERIALS.jade), BRASS_EDGE),
  );

/** The bowl that never empties, 240 across. */
export function treasureBowl() {
  const belly = "M-108,0C-132,50 -90,104 0,104C90,104 132,50 108,0Z";
  return [
    mirrored(0, brush("62,90,30 76,112,20 88,124,24", GOLD_TRIM, BRASS_EDGE), ring(124, 34, 17, GOLD_TRIM, 7)),
    ellipse(0, -4, 112, 20, "#5a3010"),
    glow(0, -40, 130, "#ffe090", 0.9, 100),
    heap(ingot, 0, -14, 1.55, 4),
    path(belly, sphere(["#fff6d0", "#e8ac40", "#7a4010"]), stroke("#4a2808", 2)),
    path(belly, cloudPattern(0.2, "#7a4410", 0.5)),
    rect(-120, -8, 240, 18, GOLD_TRIM, { rx: 9, ...stroke("#4a2808", 2) }),
    place(
      { y: 56 },
      place({ rotate: 45 }, box(52, 52, 4, linear(LACQUERS.cinnabar), stroke(PALE_GOLD, 2))),
      title(0, 0, 40, "宝"),
    ),
  ];
}

/** A bottle gourd with a red cord, 240 tall. */
export function gourd() {
  const body =
    "M-11,-92C-14,-78 -44,-72 -44,-40C-44,-20 -26,-14 -26,-6C-26,4 -72,14 -72,60C-72,100 -36,116 0,116C36,116 72,100 72,60C72,14 26,4 26,-6C26,-14 44,-20 44,-40C44,-72 14,-78 11,-92Z";
  const cord = linear(MATERIALS.red);
  return [
    rect(-9, -116, 18, 24, linear(MATERIALS.jade), { rx: 5, ...BRASS_EDGE }),
    path(body, sphere(["#fff0b8", "#f0a038", "#8a3c14"]), stroke("#4a2008", 2.5)),
    path(body, cloudPattern(0.2, "#8a3c14", 0.35)),
    rect(-16, -98, 32, 9, GOLD_TRIM, { rx: 4, ...BRASS_EDGE }),
    glow(-18, -50, 14, "#fff", 0.8, 18),
    glow(-36, 40, 18, "#fff", 0.7, 26),
    place({ y: 64 }, circle(0, 0, 31, linear(LACQUERS.cinnabar), stroke(PALE_GOLD, 2)), title(0, 0, 42, "炼")),
    ["-28,-8,9 0,-3,10 28,-8,9", "26,-6,5 60,-14,10 88,10,5 116,4,0", "26,-6,5 58,8,9 82,46,6 108,56,0"].map((points) =>
      brush(points, cord, BRASS_EDGE),
    ),
  ];
}

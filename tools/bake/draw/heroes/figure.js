// What the four heroes share. A hero stands on a canvas of 480 by 640 with the wind blowing right: the axis is at
// x = 240, the head at y = 121, the shoulders at 183, the waist at 280 and the soles near 605.
import { brush } from "../brush.js";
import { blurOf, composite, filter, merge, offsetOf, shadow, steepen, tint } from "../filters.js";
import { cloudPattern, glow } from "../motifs.js";
import { ACROSS, linear, radial } from "../paint.js";
import { circle, clipped, group, line, mirrored, path, place, rect, ring, stroke } from "../svg.js";

export const AXIS = 240;
export const HEAD_Y = 121;
export const TRIM = "#edc878";
export const SKIN = linear(["#fff0e0", "#f5cfb4"]);
export const SKIN_EDGE = stroke("#b9806c", 0.9);

const LASHES = "#141428";
const SIDE_SHADE = linear(["#fff 0 .12", "#101040 .45 0", "#101040 1 .3"], ACROSS);

/** One sheet of cut paper: a gradient, decoration clipped to it, a shaded side, a gold edge and a cast shadow. */
export const garment = (outline, colours, ...decoration) =>
  group(
    { filter: shadow(3, 2.5, "#0a0820", 0.5) },
    path(outline, linear(colours)),
    clipped(path(outline), decoration, path(outline, SIDE_SHADE)),
    line(outline, TRIM, 1.2),
  );

/** Covers a garment with a pattern from `top` down. */
export const weave = (pattern, top = 0) => rect(0, top, 480, 640 - top, pattern);
export const brocade = (colour, opacity) => cloudPattern(0.2, colour, opacity);
export const folds = (colour, opacity, ...strokes) => strokes.map((points) => brush(points, colour, { opacity }));
export const hem = (edge, colour, width) => [line(edge, TRIM, width + 3), line(edge, colour, width)];
/** A garment of silk under the cloud brocade from `top` down, hemmed along `edge`, the part of its outline left free. */
export const silk = (outline, colours, { pattern, top, hem: [edge, colour, width] }, ...decoration) =>
  garment(outline, colours, weave(brocade(pattern, 0.7), top), ...decoration, hem(edge, colour, width));

const MAN = {
  outline: "M-29,-20C-30,4 -27,19 -16,31Q-7,40 0,40Q7,40 16,31C27,19 30,4 29,-20C27,-45 -27,-45 -29,-20Z",
  eye: "M6,6Q13,0 23,2Q18,9 6,6Z",
  iris: { y: 3.8, radius: 3.8 },
  lid: "5,6,.4 12,1.6,1.8 20,1.6,2 25,2,0",
  brow: "6,-5.5,1.6 16,-8,2.8 27,-9,0",
  nose: "M1.5,11l1.5,8l-3.4,1.2",
  blush: glow(18, 12, 11, "#f0707a", 0.15, 7),
};

const WOMAN = {
  outline: "M-29,-18C-31,6 -27,20 -15,30Q-6,38 0,38Q6,38 15,30C27,20 31,6 29,-18C27,-44 -27,-44 -29,-18Z",
  eye: "M6,8Q12,-1 23,3Q19,11 6,8Z",
  iris: { y: 5, radius: 4.4 },
  lid: "5,8,.3 11,2.4,2.2 20,2,2.8 27,0,0",
  brow: "6,-7,.6 15,-10,1.6 25,-7,0",
  nose: "M1,16l1,2.4l-2.4,.8",
  blush: [glow(18, 15, 11, "#f0707a", 0.5, 7), glow(21, 1, 8, "#e03a50", 0.6, 5)],
};

const face = ({ outline, eye, iris, lid, brow, nose, blush }, eyeColour, markColour) => [
  path(outline, SKIN, SKIN_EDGE),
  mirrored(
    0,
    blush,
    path(eye, "#fff"),
    clipped(path(eye), circle(13.8, iris.y, iris.radius, eyeColour), circle(13.8, iris.y - 0.2, 2, LASHES)),
    brush(lid, LASHES),
    brush(brow, "#2a2238"),
  ),
  circle(15, 3.8, 1, "#fff"),
  circle(-12.6, 3.8, 1, "#fff"),
  line(nose, "#c88f78"),
  path("M0,-22Q4,-15 0,-10Q-4,-15 0,-22Z", markColour),
];

export const mansFace = ({ eyes, mark }) => [face(MAN, eyes, mark), line("M-6,27.4Q0,30.4 6.5,27", "#a85e54", 1.4)];

export const womansFace = ({ eyes, mark, lips }) => [
  face(WOMAN, eyes, mark),
  path("M-6.5,25.6Q-2,24.2 0,25.4Q2,24.2 6.5,25.6Q0,32.5 -6.5,25.6Z", lips),
  mirrored(0, path("M2,-12Q4,-17 7,-17Q6,-12 2,-12Z", mark)),
];

/** Parted hair with a lock of `length` before each ear. */
export const fringe = ({ colours, sheen, length }) =>
  mirrored(
    0,
    path("M0,-30C8,-34 20,-24 25,-8Q28,2 28,14C38,0 40,-28 26,-43Q14,-53 -1,-52Z", linear(colours)),
    brush(`22,-30,5 31,0,8 30,40,6 35,${length},0`, colours[1]),
    line("M5,-43Q22,-42 30,-22M7,-38Q19,-35 25,-22", sheen, 1, 0.55),
  );

export const onShoulders = (tilt, ...head) => place({ x: AXIS, y: HEAD_Y, scale: 1.08, rotate: tilt }, head);

export const neck = (halfWidth = 12) =>
  path(
    `M${AXIS - halfWidth},140V170L${AXIS},205L${AXIS + halfWidth},170V140Z`,
    linear(["#d29a84", "#f7d6be", "#fbe2cc"]),
  );

export const fist = (x, y, rotate) =>
  place(
    { x, y, rotate },
    path("M-9,-12Q2,-16 10,-9Q14,2 9,11Q-1,15 -9,10Q-13,0 -9,-12Z", SKIN, SKIN_EDGE),
    line("M-10,-4H3M-10,2H3M-9,7H2", "#b9806c", 0.9),
  );

/** An open hand pointing right, or left with a `direction` of -1. */
export const palm = (x, y, rotate, direction = 1) =>
  place(
    { x, y, rotate, scale: [direction, 1] },
    path("M0,-6C8,-5 12,-9 19,-14Q23,-15 20,-10L16,-4C24,-2 32,-4 40,-9Q44,-9 40,-5C32,4 18,9 0,6Z", SKIN, SKIN_EDGE),
  );

export const jadePendant = (x, y, cord) =>
  place(
    { x, y },
    line("M0,0q1,22 5,40", cord, 1.8),
    ring(6, 48, 8, "#8ff0cc", 5),
    brush("7,57,3 11,76,8 20,100,3", cord),
  );

export const aura = (colour) => glow(AXIS, 310, 240, colour, 0.35, 320);

export const halo = (colour) => [
  circle(AXIS, 150, 118, radial([`${colour} .55 0`, `${colour} 1 .28`]), stroke(TRIM, 1.5, 0.8)),
  circle(AXIS, 150, 126, "none", { ...stroke(TRIM, 4, 0.6), strokeDasharray: "1.5 9" }),
];

export function rimLit(colour, ...figure) {
  const light = filter(
    8,
    steepen("SourceAlpha", 6, -5, "solid"), // Leaves out the glows, which would get a rim of their own.
    offsetOf("solid", -2.5, 1.5, "moved"),
    composite("solid", "out", "moved", "sliver"),
    tint("sliver", colour, 0.65, "rim"),
    blurOf("solid", 5, "haze"),
    tint("haze", colour, 0.5, "backlight"),
    merge("backlight", "SourceGraphic", "rim"),
  );
  return group({ filter: light }, figure);
}

// Panels and ornaments of the interface, each drawn about the origin.
import { GREYED, shadow } from "./filters.js";
import { cloud, cloudPattern } from "./motifs.js";
import { ACROSS, fading, linear, radial } from "./paint.js";
import { GOLD, GOLD_TRIM, PALE_GOLD } from "./palette.js";
import { peaks } from "./scenery.js";
import { circle, clipped, group, line, mirrored, path, place, rect, ring, stroke } from "./svg.js";

const PANEL_BLUE = ["#183254", "#0a1226"];

export const CLOUD_WEAVE = cloudPattern(0.3, "#8fd0e0", 0.075);

export const box = (width, height, radius, fill, attributes) =>
  rect(-width / 2, -height / 2, width, height, fill, { rx: radius, ...attributes });

/** Path data of a rectangle with a round bite out of each corner. */
export function notched(width, height, bite) {
  const [x, y] = [width / 2, height / 2];
  const arc = (dx, dy) => `a${bite},${bite} 0 0 0 ${dx * bite},${dy * bite}`;
  return `M${bite - x},${-y}H${x - bite}${arc(1, 1)}V${y - bite}${arc(-1, 1)}H${bite - x}${arc(-1, -1)}V${bite - y}${arc(1, -1)}Z`;
}

/** Repeats a drawing made for the upper left corner in all four. */
export function inCorners(width, height, ...drawing) {
  const top = mirrored(0, place({ x: -width / 2, y: -height / 2 }, drawing));
  return [top, place({ scale: [1, -1] }, top)];
}

export const fretCorners = (width, height, scale = 1, colour = GOLD) =>
  inCorners(width, height, place({ scale }, line("M0,38V10H18V18H10V0H38", colour, 2), rect(-1, -1, 5, 5, colour)));

export const stud = (x, y, scale = 1) =>
  place({ x, y, scale }, path("M0,-5L5,0L0,5L-5,0Z", PALE_GOLD, stroke("#6a4018", 1)));

/** Leave out the `weave` where the picture will be stretched a long way. */
export const panel = (width, height, { colours = PANEL_BLUE, weave = true, frets = 1 } = {}) => [
  box(width + 6, height + 6, 9, "#02040c", { fillOpacity: 0.45 }),
  box(width, height, 6, linear(colours), { fillOpacity: 0.98 }),
  weave && box(width, height, 6, CLOUD_WEAVE),
  box(width, height, 6, "none", stroke(GOLD_TRIM, 2.5)),
  box(width - 16, height - 16, 2, "none", stroke(GOLD, 1, 0.3)),
  fretCorners(width - 16, height - 16, frets),
];

/** A recess for lists, figures and typing. */
export const well = (width, height, edge = "#4a6488") => [
  box(width, height, 8, linear(["#03060f 0 .85", "#0a1630 1 .75"])),
  box(width, height, 8, "none", stroke(linear([`${edge} 0 .45`, `${edge} 1 .9`]), 1.5)),
];

/** A list row or card. */
export const slab = (width, height, colours, edge = GOLD_TRIM) => [
  path(notched(width, height, 10), linear(colours), stroke(edge, 1.8)),
  path(notched(width - 10, height - 10, 9), "none", stroke(PALE_GOLD, 1, 0.16)),
];

/** Goes under any text that stands on scenery. */
export const captionStrip = (width, height) => box(width, height, 0, fading("#060a18", 0.85));

export const divider = (width) => [
  box(width, 2, 0, linear([`${GOLD} 0 0`, `${GOLD} .5 .9`, `${GOLD} 1 0`], ACROSS)),
  stud(0, 0),
];

/** A caption strip between two gold lines. */
export const banner = (width, height, colour = "#060a18") => [
  box(width, height, 0, fading(colour, 0.9)),
  [-1, 1].map((side) => place({ y: (side * height) / 2 }, divider(width * 0.92))),
];

export const goldCloud = (x, y, scale, flip) =>
  cloud(x, y, scale, { colours: [PALE_GOLD, "#a8742c"], edge: "#5a3814", flip });

export const medallion = (radius, colours = ["#2f6a88", "#0c1a34"]) => [
  circle(0, 0, radius, radial(colours, [0.5, 0.3, 0.75]), { filter: shadow(2.5, 2) }),
  ring(0, 0, radius, GOLD_TRIM, 3),
  ring(0, 0, radius - 5, GOLD, 1, 0.35),
  [stud(-radius, 0), stud(radius, 0), stud(0, -radius)].map((mark) => radius > 24 && mark),
];

/** Draws `scene` inside a gold-edged card with notched corners. */
export function framedScene(width, height, colours, ...scene) {
  const outline = notched(width, height, 12);
  return [
    path(outline, linear(colours), { filter: shadow(3, 2) }),
    clipped(path(outline), scene),
    line(outline, GOLD_TRIM, 2.6),
    line(notched(width - 12, height - 12, 10), PALE_GOLD, 1, 0.35),
  ];
}

/** Dark peaks rising from the two lower corners of a card. */
export const cardPeaks = (width, height, colour = "#06101e") => [
  peaks(-width * 0.4, height * 0.6, width * 0.45, height * 0.65, { colour, seed: 16, ridge: 0.4 }),
  peaks(width * 0.45, height * 0.6, width * 0.45, height * 0.75, { colour, seed: 17, ridge: 0.4 }),
];

export const greyed = (...drawing) => group({ filter: GREYED }, drawing);

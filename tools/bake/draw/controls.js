// Buttons, tabs and bars, each drawn about the origin.
import { brush } from "./brush.js";
import { shadow } from "./filters.js";
import { linear, sphere } from "./paint.js";
import { GOLD_TRIM, LACQUERS, MATERIALS, PALE_GOLD } from "./palette.js";
import { box } from "./surfaces.js";
import { circle, line, mirrored, path, place, round, stroke } from "./svg.js";
import { text } from "./text.js";

/** Path data of the pointed lozenge; its ends keep their shape whatever the width. */
export function lozenge(width, height) {
  const [x, y] = [width / 2, height / 2];
  const end = (side) => {
    const at = (inset, level) => `${round(side * (x - inset * y))},${round(side * level * y)}`;
    return `${at(0.95, -1)}Q${at(0.45, -1)} ${at(0.45, -0.5)}Q${at(0.25, -0.3)} ${at(0, 0)}Q${at(0.25, 0.3)} ${at(0.45, 0.5)}Q${at(0.45, 1)} ${at(0.95, 1)}`;
  };
  return `M${end(1)}L${end(-1)}Z`;
}

const SHEEN = linear(["#fff 0 .26", "#fff .45 0"]);
const PRESSED_SHADE = linear(["#000 0 .5", "#000 .6 .15"]);

/** A lacquered lozenge that fills a picture of `width` by `height`, shadow included. */
export function plaque(width, height, lacquer, { pressed = false } = {}) {
  const outline = lozenge(width - 8, height - 12);
  return place(
    { y: pressed ? 0 : -1 },
    path(outline, linear(LACQUERS[lacquer]), { filter: shadow(2, pressed ? 0 : 2.5) }),
    path(outline, pressed ? PRESSED_SHADE : SHEEN),
    line(outline, lacquer === "ash" ? linear(MATERIALS.dim) : GOLD_TRIM, 2.6),
    line(lozenge(width - 23, height - 23), PALE_GOLD, 1, lacquer === "ash" ? 0.15 : 0.4),
  );
}

/** A tab that stands on the top edge of a panel; the one not chosen is lower. */
export function tab(width, height, chosen) {
  const [x, top, bottom] = [width / 2 - 2, -height / 2 + (chosen ? 2 : 10), height / 2];
  const outline = `M${-x},${bottom}V${top + 22}q0,-10 9,-11q1,-11 13,-11H${x - 22}q12,0 13,11q9,1 9,11V${bottom}`;
  return [
    path(outline, linear(LACQUERS[chosen ? "jade" : "ink"])),
    path(outline, SHEEN),
    line(outline, GOLD_TRIM, chosen ? 2.6 : 1.6, chosen ? 1 : 0.7),
  ];
}

export const labelledTab = (width, height, words, chosen, size = 28) => [
  tab(width, height, chosen),
  text(0, chosen ? 2 : 6, chosen ? size : size - 3, words, { fill: chosen ? "#fff8e4" : "#b4c8e0" }),
];

export const BAR_COLOURS = {
  red: ["#ff7858", "#a01420"],
  green: ["#50dca0", "#0c6850"],
  gold: ["#fff0a0", "#d88820"],
};

/** The groove for a `barFill` of the same size; it is 3 larger on every side. */
export const barTrack = (width, height) =>
  box(width + 6, height + 6, height / 2 + 3, linear(["#03060f", "#101a34"]), stroke(GOLD_TRIM, 1.8));

export const barFill = (width, height, colour) => [
  box(width, height, height / 2, linear(BAR_COLOURS[colour])),
  place({ y: -height * 0.26 }, box(width - height / 2, height * 0.3, height * 0.15, "#fff", { fillOpacity: 0.3 })),
];

/** A track with a spear point at either end, which adds 1.2 times its height there. */
export const ornateTrack = (width, height) => [
  barTrack(width, height),
  mirrored(
    0,
    place(
      { x: -width / 2 - 6, scale: height / 22 },
      path("M4,-14Q-4,-12 -6,-5L-18,0L-6,5Q-4,12 4,14Q-3,0 4,-14Z", GOLD_TRIM),
    ),
  ),
];

export const knob = (radius) => [
  circle(0, 0, radius, GOLD_TRIM, { filter: shadow(1.5, 1.5) }),
  circle(0, 0, radius - 4, sphere(MATERIALS.jade), stroke("#5a3410", 1)),
];

export const tick = (scale) =>
  place(
    { scale },
    brush("-16,0,5 -6,13,10 -3,12,10 6,-3,8 20,-17,2", linear(["#d8ffe0", "#38c868"]), stroke("#062414", 1.6)),
  );

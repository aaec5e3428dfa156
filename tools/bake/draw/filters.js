// librsvg 2.54 erases anything that has an feDropShadow, so shadows are put together from simpler primitives.
// A filter costs time in proportion to the whole canvas; prefer gradients where they will do.
import { define, element } from "./svg.js";

/** A filter whose region reaches `margin` percent beyond its shape. */
export function filter(margin, ...primitives) {
  const [origin, extent] = [`${-margin}%`, `${100 + 2 * margin}%`];
  return filterWithin({ x: origin, y: origin, width: extent, height: extent }, primitives);
}

export const filterWithin = (region, ...primitives) =>
  define("filter", { ...region, colorInterpolationFilters: "sRGB" }, primitives);

// Primitives. An undefined input is the output of the primitive before; `result` names an output for later ones.

export const blurOf = (input, stdDeviation, result) => element("feGaussianBlur", { in: input, stdDeviation, result });

export const offsetOf = (input, dx, dy, result) => element("feOffset", { in: input, dx, dy, result });

export const composite = (input, operator, in2, result) => element("feComposite", { in: input, in2, operator, result });

export const noise = (baseFrequency, numOctaves, seed, result) =>
  element("feTurbulence", { type: "fractalNoise", baseFrequency: `${baseFrequency}`, numOctaves, seed, result });

export const displace = (input, map, scale, result) =>
  element("feDisplacementMap", { in: input, in2: map, scale, xChannelSelector: "R", yChannelSelector: "G", result });

/** Maps opacity to `slope` × opacity + `intercept`, which hardens or thins soft edges. */
export const steepen = (input, slope, intercept, result) =>
  element("feComponentTransfer", { in: input, result }, element("feFuncA", { type: "linear", slope, intercept }));

/** The shape of `input` in one colour. */
export const tint = (input, floodColor, floodOpacity, result) => [
  element("feFlood", { floodColor, floodOpacity }),
  composite(undefined, "in", input, result),
];

/** The drawing's shape, thickened by about `radius`. */
export const grow = (radius, slope, intercept, result) => [
  blurOf("SourceAlpha", radius),
  steepen(undefined, slope, intercept, result),
];

/** The sliver of the drawing that a copy moved by (dx, dy) leaves uncovered: a highlight or a shade. */
export const innerEdge = ({ dx, dy, softness, colour, opacity }, result) => [
  blurOf("SourceAlpha", softness),
  offsetOf(undefined, dx, dy, "moved"),
  composite("SourceAlpha", "out", "moved", "sliver"),
  tint("sliver", colour, opacity, result),
];

export const merge = (...inputs) =>
  element(
    "feMerge",
    {},
    inputs.map((input) => element("feMergeNode", { in: input })),
  );

// Whole filters.

export const blur = (radius) => filter(60, blurOf("SourceGraphic", radius));

export const shadow = (radius, drop, colour = "#02040c", opacity = 0.6) =>
  filter(
    40,
    blurOf("SourceAlpha", radius),
    offsetOf(undefined, 0, drop, "cast"),
    tint("cast", colour, opacity, "shadow"),
    merge("shadow", "SourceGraphic"),
  );

/** Thins a shape into drifting patches: mist, smoke, the seas of the moon. */
export const patchy = (frequency, seed, slope = 2.6, intercept = -0.75) =>
  filter(
    0,
    noise(frequency, 4, seed),
    steepen(undefined, slope, intercept, "veil"),
    composite("SourceGraphic", "in", "veil"),
  );

/** The uneven edge of a stamped seal. */
export const roughEdge = (depth) => filter(15, noise(0.09, 3, 0, "grain"), displace("SourceGraphic", "grain", depth));

/** The streaks of a nearly dry brush pulled sideways. */
export const DRY_BRUSH = filter(
  30,
  noise(".006 .16", 3, 3, "bristles"),
  displace("SourceGraphic", "bristles", 30, "frayed"),
  steepen("bristles", 6, -1.7, "streaks"),
  composite("frayed", "in", "streaks"),
);

export const GREYED = filter(
  10,
  element("feColorMatrix", { values: `${".2 .36 .08 0 0 ".repeat(2)}.22 .4 .1 0 .03 0 0 0 1 0` }),
);

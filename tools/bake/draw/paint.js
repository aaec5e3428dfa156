// Gradients and patterns. A stop is "colour", "colour offset" or "colour offset opacity".
// A gradient follows its shape's bounding box, so on a perfectly level line it draws nothing: use a thin rectangle.
import { define, element } from "./svg.js";

export const DOWN = [0, 0, 0, 1];
export const ACROSS = [0, 0, 1, 0];
export const DIAGONAL = [0, 0, 1, 1];

function stopElements(stops) {
  return stops.map((stop, index) => {
    const [stopColor, offset = index / (stops.length - 1), stopOpacity] = stop.split(" ");
    return element("stop", { offset, stopColor, stopOpacity });
  });
}

export const linear = (stops, [x1, y1, x2, y2] = DOWN) =>
  define("linearGradient", { x1, y1, x2, y2 }, stopElements(stops));

/** A gradient between two points of the drawing, shared by every shape that it fills. */
export const linearBetween = (stops, [x1, y1, x2, y2]) =>
  define("linearGradient", { x1, y1, x2, y2, gradientUnits: "userSpaceOnUse" }, stopElements(stops));

export const radial = (stops, [cx, cy, r] = [0.5, 0.5, 0.5]) =>
  define("radialGradient", { cx, cy, r }, stopElements(stops));

/** A ball lit from the upper left. */
export const sphere = (stops) => radial(stops, [0.38, 0.32, 0.72]);

/** One colour that fades out towards both ends. */
export const fading = (colour, opacity = 1, direction = ACROSS) =>
  linear([`${colour} 0 0`, `${colour} .25 ${opacity}`, `${colour} .75 ${opacity}`, `${colour} 1 0`], direction);

export const pattern = (width, height, ...tile) =>
  define("pattern", { width, height, patternUnits: "userSpaceOnUse" }, tile);

// SVG as plain strings. Wherever a function takes children they may be nested arrays, drawn back to front;
// false and undefined draw nothing. The y axis points down and angles are degrees, clockwise.
import { createHash } from "node:crypto";

const HYPHENATED = /^(stroke|fill|stop|flood|font|text|letter|clip|color)[A-Z]/;
const REFERENCE = /(?<=url\(#)\w+/g;

/** Two decimals are finer than a pixel and keep documents short. */
export const round = (value) => Math.round(value * 100) / 100;

export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

const markup = (children) => children.flat(Infinity).filter(Boolean).join("");

const attributeNames = new Map();

function attributeName(key) {
  if (!attributeNames.has(key)) {
    attributeNames.set(key, HYPHENATED.test(key) ? key.replace(/[A-Z]/g, "-$&").toLowerCase() : key);
  }
  return attributeNames.get(key);
}

/** Attribute names are written in camel case (`strokeWidth`); undefined values are left out. */
export function element(tag, attributes, ...children) {
  let opening = tag;
  for (const key in attributes) {
    const value = attributes[key];
    if (value !== undefined) opening += ` ${attributeName(key)}="${typeof value === "number" ? round(value) : value}"`;
  }
  return children.length > 0 ? `<${opening}>${markup(children)}</${tag}>` : `<${opening}/>`;
}

const definitions = new Map();
const references = new Map();

/** A gradient, filter, pattern or clip, named after its content. Returns the `url(#…)` that any document may use. */
export function define(tag, attributes, ...children) {
  const content = element(tag, attributes, children);
  if (!references.has(content)) {
    const id = `d${createHash("sha1").update(content).digest("hex").slice(0, 10)}`;
    definitions.set(id, element(tag, { id, ...attributes }, children));
    references.set(content, `url(#${id})`);
  }
  return references.get(content);
}

function definitionsUsedBy(body) {
  const ids = new Set(body.match(REFERENCE));
  for (const id of ids) for (const nested of definitions.get(id).match(REFERENCE) ?? []) ids.add(nested);
  return [...ids].map((id) => definitions.get(id));
}

export function svgDocument(width, height, ...children) {
  const body = markup(children);
  const defs = element("defs", {}, definitionsUsedBy(body));
  return element("svg", { xmlns: "http://www.w3.org/2000/svg", width, height }, defs, body);
}

/** Attributes that outline a shape. */
export const stroke = (colour, width = 2, opacity = 1) => ({
  stroke: colour,
  strokeWidth: width,
  strokeOpacity: opacity,
  strokeLinejoin: "round",
});

export const path = (d, fill, attributes) => element("path", { d, fill, ...attributes });
export const line = (d, colour, width = 1, opacity = 1) =>
  path(d, "none", { ...stroke(colour, width, opacity), strokeLinecap: "round" });
export const circle = (cx, cy, r, fill, attributes) => element("circle", { cx, cy, r, fill, ...attributes });
export const ring = (cx, cy, r, colour, width, opacity) => circle(cx, cy, r, "none", stroke(colour, width, opacity));
export const ellipse = (cx, cy, rx, ry, fill, attributes) =>
  element("ellipse", { cx, cy, rx, ry, fill, ...attributes });
export const rect = (x, y, width, height, fill, attributes) =>
  element("rect", { x, y, width, height, fill, ...attributes });

/** Path data through `[x, y]` points; append "Z" to close it. */
export const polyline = (points) => `M${points.map(([x, y]) => `${round(x)},${round(y)}`).join(" ")}`;

export const group = (attributes, ...children) => element("g", attributes, children);

/** Scales (by a number or `[x, y]`), rotates and then moves its children; other options become attributes. */
export function place({ x = 0, y = 0, rotate = 0, scale = 1, ...attributes }, ...children) {
  const factors = [scale].flat().map((factor) => Math.round(factor * 1e4) / 1e4);
  const transform = `translate(${round(x)} ${round(y)}) rotate(${round(rotate)}) scale(${factors.join(" ")})`;
  return group({ transform, ...attributes }, children);
}

/** The children and their mirror image in the vertical line x = `axis`. */
export const mirrored = (axis, ...children) => markup([children, place({ x: 2 * axis, scale: [-1, 1] }, children)]);

/** `count` copies turned evenly about the origin; `draw(index)` makes each. */
export const around = (count, draw) => times(count, (index) => place({ rotate: (index * 360) / count }, draw(index)));

export const clipped = (shape, ...children) => group({ clipPath: define("clipPath", {}, shape) }, children);

/** Shows the children where `shape` is white and hides them where it is black or empty. */
export function masked(shape, ...children) {
  const region = { maskUnits: "userSpaceOnUse", x: -2000, y: -2000, width: 4000, height: 4000 };
  return group({ mask: define("mask", region, shape) }, children);
}

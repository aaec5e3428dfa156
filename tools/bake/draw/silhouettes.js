// Silhouettes come from the game-icons set, or from our own few, and fill a square of 512 units.
import { createRequire } from "node:module";
import { blurOf, filterWithin, grow, innerEdge, merge, tint } from "./filters.js";
import { OWN_SILHOUETTES } from "./own-silhouettes.js";
import { linearBetween } from "./paint.js";
import { MATERIALS } from "./palette.js";
import { clipped, group, path, place } from "./svg.js";

const { icons } = createRequire(import.meta.url)("@iconify-json/game-icons/icons.json");

const SIDE = 512;

export function silhouette(name, fill) {
  if (Object.hasOwn(OWN_SILHOUETTES, name)) return group({}, OWN_SILHOUETTES[name](fill));
  if (!Object.hasOwn(icons, name)) throw new Error(`There is no silhouette named "${name}"`);
  return icons[name].body.replaceAll("currentColor", fill);
}

/** A filter with room for a glow around a silhouette. */
export const silhouetteFilter = (...primitives) =>
  filterWithin({ filterUnits: "userSpaceOnUse", x: -110, y: -110, width: 732, height: 732 }, primitives);

/** Puts a drawing in silhouette units into the square of `size` pixels centred on (x, y). */
export const fitSilhouette = (x, y, size, ...drawing) =>
  place({ x: x - size / 2, y: y - size / 2, scale: size / SIDE }, drawing);

/** Areas of a silhouette that can take a second material. */
export const REGIONS = {
  above: (y) => `M0,0H${SIDE}V${y}H0Z`,
  below: (y) => `M0,${y}H${SIDE}V${SIDE}H0Z`,
  band: (top, bottom) => `M0,${top}H${SIDE}V${bottom}H0Z`,
  disc: (x, y, r) => `M${x - r},${y}a${r},${r} 0 1 0 ${2 * r},0a${r},${r} 0 1 0 ${-2 * r},0Z`,
  /** The lower left corner, where a diagonal weapon has its grip. */
  hilt: (reach) => `M0,${SIDE - reach}L${reach},${SIDE}H0Z`,
  upperRight: (reach) => `M${SIDE - reach},0H${SIDE}V${reach}Z`,
  upperLeft: (reach) => `M0,0H${reach}L0,${reach}Z`,
  column: (left, right) => `M${left},0H${right}V${SIDE}H${left}Z`,
};

const relief = (halo) =>
  silhouetteFilter(
    grow(9, 14, -1, "thick"),
    tint("thick", "#120c1c", 1, "outline"),
    blurOf("thick", 24, "haze"),
    tint("haze", halo ?? "#000", halo ? 0.75 : 0.5, "halo"),
    innerEdge({ dx: -8, dy: -10, softness: 5, colour: "#401838", opacity: 0.32 }, "shade"),
    innerEdge({ dx: 6, dy: 8, softness: 2, colour: "#fff", opacity: 0.75 }, "light"),
    merge("halo", "outline", "SourceGraphic", "shade", "light"),
  );

/**
 * A silhouette cast in relief from one of the `MATERIALS`. `accents` are `[material, region]` pairs laid over it;
 * `halo` is the colour of a glow in place of the shadow. It needs about a tenth of `size` free on every side.
 */
export function emblem(x, y, size, { shape, material = "gold", accents = [], halo }) {
  const cast = (name) => silhouette(shape, linearBetween(MATERIALS[name], [130, 40, 400, 600]));
  const inlays = accents.map(([accent, region]) => clipped(path(region), cast(accent)));
  return fitSilhouette(x, y, size, group({ filter: relief(halo) }, cast(material), inlays));
}

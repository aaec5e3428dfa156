import { blurOf, composite, displace, grow, innerEdge, merge, noise, offsetOf, steepen, tint } from "./filters.js";
import { cloud, cloudPattern, glow, trigrams } from "./motifs.js";
import { linearBetween } from "./paint.js";
import { ELEMENTS, GOLD } from "./palette.js";
import { fitSilhouette, silhouette, silhouetteFilter } from "./silhouettes.js";
import { circle, group, place, ring, stroke } from "./svg.js";

const aura = (colour, seed) =>
  silhouetteFilter(
    grow(26, 7, -0.4, "thick"),
    noise(".02 .009", 3, seed, "draught"),
    displace("thick", "draught", 120),
    offsetOf(undefined, 0, -16),
    blurOf(undefined, 5, "tongues"),
    tint("tongues", colour, 0.42, "flames"),
    blurOf("thick", 30, "haze"),
    tint("haze", colour, 0.35, "halo"),
    merge("halo", "flames"),
  );

const hide = (shade, ink, seed) =>
  silhouetteFilter(
    noise(".012 .02", 4, seed),
    steepen(undefined, 2, -0.85),
    composite(undefined, "in", "SourceAlpha", "patches"),
    tint("patches", shade, 0.75, "mottling"),
    innerEdge({ dx: -16, dy: -18, softness: 1.5, colour: ink, opacity: 0.36 }, "shade"),
    innerEdge({ dx: 5, dy: 6, softness: 1, colour: "#fff", opacity: 0.85 }, "light"),
    merge("SourceGraphic", "mottling", "shade", "light"),
  );

function eye([x, y], element) {
  const [flare, iris] = element === "fire" ? ["#ffc070", "#fff0b0"] : ["#ff3828", "#ff5030"];
  return [glow(x, y, 40, flare, 1), circle(x, y, 10, iris), circle(x, y, 5.5, "#fff")];
}

const bossRing = (colour) =>
  place(
    { x: 256, y: 256, rotate: 22.5 },
    ring(0, 0, 292, colour, 3, 0.6),
    ring(0, 0, 246, colour, 2, 0.4),
    trigrams(256, colour),
  );

/**
 * A silhouette brought to life in one of the `ELEMENTS`, with `eyes` as `[x, y]` in silhouette units.
 * Its aura needs about a fifth of `size` free on every side.
 */
export function creature(x, y, size, { shape, element, eyes = [], boss = false }) {
  const [light, body, shade, ink] = ELEMENTS[element];
  const seed = shape.length * 3;
  const skin = linearBetween([light, `${body} .38`, `${shade} .9`], [170, 0, 330, 540]);
  const underfoot = { colours: [body, ink], edge: GOLD };
  return fitSilhouette(
    x,
    y,
    size,
    glow(256, 256, 350, body, 0.3),
    boss && bossRing(light),
    group({ filter: aura(body, seed) }, silhouette(shape, "#000")),
    group(stroke(GOLD, 27), silhouette(shape, ink)),
    group(stroke(ink, 20), silhouette(shape, ink)),
    group(
      { filter: hide(shade, ink, seed) },
      silhouette(shape, skin),
      silhouette(shape, cloudPattern(0.5, "#fff0c0", 0.42)),
    ),
    eyes.map((position) => eye(position, element)),
    cloud(128, 498, 1.15, { ...underfoot, flip: true }),
    cloud(376, 506, 1, underfoot),
  );
}

import { blurOf, composite, displace, grow, innerEdge, merge, noise, offsetOf, steepen, tint } from "./filters.js";
import { cloud, cloudPattern, glow, rays, trigrams } from "./motifs.js";
import { linearBetween } from "./paint.js";
import { ELEMENTS, GOLD } from "./palette.js";
import { fitSilhouette, silhouette, silhouetteFilter } from "./silhouettes.js";
import { around, circle, clipped, group, masked, path, place, rect, ring, stroke } from "./svg.js";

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

const WARM_ELEMENTS = ["fire", "blood", "blossom"];

function eye([x, y], element) {
  const [flare, iris] = WARM_ELEMENTS.includes(element) ? ["#ffe070", "#fff0b0"] : ["#ff3828", "#ff5030"];
  return [glow(x, y, 40, flare, 1), circle(x, y, 10, iris), circle(x, y, 5.5, "#fff")];
}

/** The trigram ring behind a boss; a last boss's ring blazes. */
function bossRing([light, body, , ink], last) {
  const flame = path("M-30,-288C-34,-316 -4,-316 6,-342C8,-318 34,-312 30,-288Z", body, stroke(GOLD, 3));
  return place(
    { x: 256, y: 256, rotate: 22.5 },
    last && around(24, () => flame),
    circle(0, 0, 292, ink, { fillOpacity: 0.5 }),
    rays(last ? 32 : 16, 292, light, 0.8),
    ring(0, 0, 292, GOLD, 7),
    ring(0, 0, 244, GOLD, 3, 0.8),
    trigrams(256, light, 0.95),
  );
}

/** Cut paper: a gold edge, an ink edge and a mottled, brocaded hide. */
function figure(shape, element, accents = []) {
  const [, , shade, ink] = ELEMENTS[element];
  const skin = (name) => {
    const [light, body, dark] = ELEMENTS[name];
    return silhouette(shape, linearBetween([light, `${body} .38`, `${dark} .9`], [170, 0, 330, 540]));
  };
  return [
    group(stroke(GOLD, 27), silhouette(shape, ink)),
    group(stroke(ink, 20), silhouette(shape, ink)),
    group(
      { filter: hide(shade, ink, shape.length) },
      skin(element),
      accents.map(([accent, region]) => clipped(path(region), skin(accent))),
      masked(silhouette(shape, "#fff"), rect(0, 0, 512, 512, cloudPattern(0.5, "#fff0c0", 0.42))),
    ),
  ];
}

/**
 * A silhouette brought to life in one of the `ELEMENTS`. Its aura needs about a fifth of `size` free on every side.
 * Positions are in silhouette units.
 * @param {Array} [look.eyes] `[x, y]` of each
 * @param {Array} [look.accents] `[element, region]` pairs laid over the body
 * @param {Array} [look.behind] `[shape, element]` of a second figure at its back, such as tails
 * @param {Array} [look.clouds] `[x, y]` of further clouds, which hide an edge where the silhouette is cropped
 */
export function creature(x, y, size, look) {
  const { shape, element, eyes = [], accents, behind, clouds = [], boss, lastBoss } = look;
  const [, body, , ink] = ELEMENTS[element];
  const mist = { colours: [body, ink], edge: GOLD };
  return fitSilhouette(
    x,
    y,
    size,
    glow(256, 256, 335, body, 0.3),
    boss && bossRing(ELEMENTS[element], lastBoss),
    group({ filter: aura(body, shape.length) }, silhouette(shape, "#000")),
    behind && figure(...behind),
    figure(shape, element, accents),
    eyes.map((position) => eye(position, element)),
    clouds.map(([cloudX, cloudY]) => cloud(cloudX, cloudY, 1.25, mist)),
    cloud(128, 498, 1.15, { ...mist, flip: true }),
    cloud(376, 506, 1, mist),
  );
}

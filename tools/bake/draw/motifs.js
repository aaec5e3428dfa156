// Small ornaments that recur all over the game.
import { brush } from "./brush.js";
import { linear, pattern, radial } from "./paint.js";
import { GOLD } from "./palette.js";
import { around, circle, ellipse, line, path, place, ring, round, stroke, times } from "./svg.js";

const CLOUD_OUTLINE =
  "M-62,16C-80,14 -78,-10 -58,-9C-60,-32 -30,-38 -20,-22C-14,-50 30,-48 31,-18C48,-28 66,-14 60,2" +
  "C80,8 100,6 124,-4C104,22 70,22 46,19C28,32 2,28 -8,20C-24,30 -50,28 -62,16Z";
const CLOUD_CURLS =
  "M-20,-22C-24,-6 -10,6 4,2C16,-2 14,-20 2,-19C-6,-18 -5,-9 1,-9M-58,-9C-46,-10 -40,2 -48,6" +
  "M31,-18C26,-6 34,6 44,2C50,-1 46,-9 41,-6M-8,20C4,14 20,12 32,14";

/** The auspicious cloud: 200 by 72 at scale 1, its tail to the right unless flipped. */
export function cloud(x, y, scale, { colours = ["#9cc9d2", "#2b5675"], edge = "#f0d590", flip, opacity } = {}) {
  return place(
    { x, y, scale: [flip ? -scale : scale, scale], opacity },
    path(CLOUD_OUTLINE, linear(colours), stroke(edge, 1.6)),
    line(CLOUD_CURLS, edge, 1.6),
  );
}

export const cloudLines = (colour, width, opacity) => line(CLOUD_OUTLINE + CLOUD_CURLS, colour, width, opacity);

/** A weave of small clouds, each drawn at `scale`. */
export function cloudPattern(scale, colour, opacity) {
  const [width, height] = [round(400 * scale), round(320 * scale)];
  const lines = cloudLines(colour, 4, opacity);
  return pattern(
    width,
    height,
    place({ x: width * 0.24, y: height * 0.25, scale }, lines),
    place({ x: width * 0.74, y: height * 0.75, scale: [-scale, scale] }, lines),
  );
}

/** Soft light without a filter. */
export function glow(x, y, radius, colour, opacity = 0.6, radiusY = radius) {
  const falloff = radial([`${colour} 0 1`, `${colour} .45 .42`, `${colour} 1 0`]);
  return ellipse(x, y, radius, radiusY, falloff, { fillOpacity: opacity });
}

/** A four-pointed glint, 20 across at scale 1. */
export const star = (x, y, scale, colour = "#fff") =>
  place({ x, y, scale }, path("M0,-10Q1,-1 10,0Q1,1 0,10Q-1,1 -10,0Q-1,-1 0,-10Z", colour));

/** `count` beams fanning out from the origin and fading at `radius`. */
export function rays(count, radius, colour, opacity = 0.7) {
  const spread = round((radius * 1.5) / count);
  const fade = linear([`${colour} 0 0`, `${colour} 1 ${opacity}`]);
  return around(count, () => path(`M0,0L${-spread},${-radius}H${spread}Z`, fade));
}

/** The eight trigrams in a circle about the origin, from `radius` outwards by about an eighth of it. */
export function trigrams(radius, colour, opacity = 0.7) {
  const bar = (y, whole) => (whole ? `M-10,${y}H10` : `M-10,${y}H-2.6M2.6,${y}H10`);
  const trigram = (index) => times(3, (row) => bar(-100 - row * 5, (index >> row) & 1)).join("");
  return place(
    { scale: radius / 100 },
    around(8, (index) => line(trigram(index), colour, 2.2, opacity)),
  );
}

/** An open lotus standing on (x, y), 36 tall at scale 1. */
export function lotusFlower(x, y, scale, colours = ["#ff7fa4", "#fff4f0"]) {
  const petal = path("M0,0C-13,-10 -10,-26 0,-36C10,-26 13,-10 0,0Z", linear(colours), stroke("#fff", 0.7));
  return [-72, 72, -40, 40, 0].map((rotate) => place({ x, y, scale, rotate }, petal));
}

/** Seven arms spiralling out from the origin to a radius of about 540. */
export const whirl = (fill, attributes) =>
  around(7, () => brush("30,0,0 90,-50,14 90,-170,30 -40,-300,34 -300,-330,20 -520,-160,0", fill, attributes));

/** The sign of yin and yang about the origin. */
export const taiji = (radius, light, dark) =>
  place(
    { scale: radius / 28 },
    circle(0, 0, 28, dark),
    path("M0,-28A28,28 0 0 1 0,28A14,14 0 0 1 0,0A14,14 0 0 0 0,-28Z", light),
    circle(0, -14, 4, light),
    circle(0, 14, 4, dark),
    ring(0, 0, 28, GOLD, 2),
  );

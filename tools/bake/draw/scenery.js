// The things a landscape is made of.
import { brush } from "./brush.js";
import { patchy } from "./filters.js";
import { glow, trigrams } from "./motifs.js";
import { ACROSS, linear, radial } from "./paint.js";
import { GOLD, GOLD_TRIM } from "./palette.js";
import { seededRandom } from "./random.js";
import { circle, ellipse, line, path, place, polyline, rect, ring, round, stroke, times } from "./svg.js";

const SCREEN_WIDTH = 750;
const DEEP_SHADE = "#020818";
const RIDGE_GOLD = "#f0d590";

function summitOutline({ x, y, halfWidth, height, roughness }, random) {
  const SAMPLES = 44;
  const lean = (random() - 0.5) * 0.25;
  let jitter = 0;
  return times(SAMPLES + 1, (i) => {
    const across = (2 * i) / SAMPLES - 1;
    const rise = (1 + (Math.abs(across) * 1.9) ** 2.6) ** -1.1;
    jitter = jitter * 0.6 + (random() - 0.5) * roughness;
    return [x + (across + lean * rise) * halfWidth + jitter * 0.4, y - (height * (rise - 0.13)) / 0.87 + jitter];
  });
}

function gullies(outline, summit, random) {
  return times(7, (index) => {
    const [x, y] = outline[14 + Math.floor(random() * 17)];
    const length = summit.height * (0.15 + random() * 0.3);
    const drift = (x - summit.x) * 0.35;
    const middle = [x + drift * 0.2 + random() * 6 - 3, y + length / 2, 1.5 + random() * 3];
    const [colour, opacity] = index % 3 ? [DEEP_SHADE, 0.22] : ["#bfeee0", 0.13];
    return brush([[x, y + 4, 0], middle, [x + drift * 0.7, y + length, 0]], colour, { opacity });
  });
}

/** A cluster of six summits standing on (x, y) and fading downwards; `ridge` is the opacity of their gold lines. */
export function peaks(x, y, width, height, { colour, seed, ridge = 0.5 }) {
  const random = seededRandom(seed * 7919 + 13);
  random();
  const foothills = times(5, (i) => {
    const offset = (i % 2 ? 1 : -1) * (0.2 + i * 0.12 + random() * 0.1);
    return { offset, tallness: 0.92 - Math.abs(offset) * 0.85 - random() * 0.1, girth: 0.14 + random() * 0.1 };
  });
  return [{ offset: 0, tallness: 1, girth: 0.3 }, ...foothills].map(({ offset, tallness, girth }) => {
    const summit = {
      x: x + offset * width,
      y,
      halfWidth: girth * width * 2.1,
      height: height * tallness,
      roughness: height * 0.035,
    };
    const outline = summitOutline(summit, random);
    const d = polyline(outline);
    return [
      path(d, linear([`${colour} 0 1`, `${colour} .5 .92`, `${colour} 1 0`])),
      path(d, linear([`${DEEP_SHADE} 0 .42`, `${DEEP_SHADE} .35 .1`, `${DEEP_SHADE} .6 0`], [0.25, 0, 0.75, 1])),
      ridge > 0 && [
        line(d, linear([`${RIDGE_GOLD} 0 ${ridge}`, `${RIDGE_GOLD} .6 0`]), 1.2),
        gullies(outline, summit, random),
      ],
    ];
  });
}

/** A band of mist across the screen, centred on `y`. */
export function mist(y, height, colour, opacity, seed) {
  const band = linear([`${colour} 0 0`, `${colour} .5 ${opacity}`, `${colour} 1 0`]);
  return rect(0, y - height / 2, SCREEN_WIDTH, height, band, { filter: patchy(".0042 .017", seed) });
}

export const moon = (x, y, radius, colour) => [
  glow(x, y, radius * 2, colour, 0.42),
  circle(x, y, radius, radial([colour, `${colour} .7 .92`, "#f0cf90 1 .85"])),
  circle(x, y, radius, "#b89a78", { opacity: 0.4, filter: patchy(".012", 4, 3.4, -1.45) }),
];

/** `count` things scattered across the screen between `top` and `bottom`; `draw(x, y, size)` gets a size below 1. */
export function scatter({ seed, count, top, bottom }, draw) {
  const random = seededRandom(seed);
  return times(count, () => draw(random() * SCREEN_WIDTH, top + random() * (bottom - top), random()));
}

export const firefly = (x, y, size, colour) => [
  glow(x, y, 5 + size * 9, colour, 0.45),
  circle(x, y, 0.8 + size * 1.5, "#fff6dc", { opacity: 0.85 }),
];

/** A crane flying left, or right with a negative `scale`. */
export const crane = (x, y, scale, rotate = 0) =>
  place(
    { x, y, scale: [scale, Math.abs(scale)], rotate },
    path("M-2,0C0,-16 12,-30 34,-40L28,-30L33,-30L24,-21L28,-20L14,0Z", "#c4d8e4"),
    brush("-38,-8,1.5 -24,-4,3 -8,1,8 8,3,11 26,7,0", "#fff"),
    path("M-6,1C-14,-14 -8,-32 6,-48L6,-36L11,-38L9,-26L14,-27L10,2Z", "#fff"),
    line("M20,6L46,14M20,7L44,18M-38,-8L-47,-8", "#d8c8a0"),
    circle(-37, -9, 2, "#e8402c"),
  );

const PINE_CROWNS = [
  { x: 190, y: -14, reach: 50 },
  { x: 124, y: -30, reach: 54 },
  { x: 150, y: 58, reach: 48 },
  { x: 88, y: -82, reach: 52 },
  { x: 36, y: -48, reach: 42 },
];

function needles({ x, y, reach }, random) {
  const tuft = () => {
    const across = random() * 2 - 1;
    const root = `M${round(x + across * reach)},${round(y + 4 - (1 - across ** 2) * 12 * random())}`;
    return times(9, (i) => `${root}l${round(Math.sin((i - 4) * 0.35) * 15)},${round(-Math.cos((i - 4) * 0.35) * 12)}`);
  };
  return times(26, tuft).flat().join("");
}

/** A pine leaning in from the left edge. */
export function pine(x, y, scale) {
  const BARK = "#050b16";
  const random = seededRandom(5);
  const limbs = [
    "-20,120,34 40,70,24 70,10,17 130,-14,11 200,-6,2",
    "56,40,10 110,50,7 160,66,1",
    "72,10,10 60,-40,7 90,-76,2",
  ];
  const crowns = PINE_CROWNS.map((crown) => needles(crown, random));
  return place(
    { x, y, scale },
    limbs.map((limb) => brush(limb, BARK)),
    crowns.map((d) => [place({ x: 1, y: -1.5 }, line(d, "#3f8c88", 1.3, 0.6)), line(d, BARK, 1.7)]),
  );
}

/** A paper lantern centred on (x, y). */
export const lantern = (x, y, scale = 1) =>
  place(
    { x, y, scale },
    glow(0, 2, 86, "#ff8038", 0.6),
    brush("0,36,3 0,60,8 2,86,3", "#d83828"),
    ellipse(0, 0, 27, 33, radial(["#ffe8a0", "#f06030 .6", "#a81c20"])),
    line("M0,-33V33M-6,-32Q-26,0 -6,32M6,-32Q26,0 6,32", "#8a1c18", 1, 0.6),
    [-38, 30].map((top) => rect(-12, top, 24, 8, GOLD_TRIM, { rx: 2 })),
  );

/** A round platform seen from above its edge, `radius` wide each way, with the trigrams lit in `colour`. */
export function dais(x, y, radius, colour) {
  const FORESHORTENING = 0.22;
  const side = linear(["#08101e", "#24405c .6", "#0c1628"], ACROSS);
  return place(
    { x, y },
    place({ scale: radius / 100 }, path("M-100,0v9a100,22 0 0 0 200,0v-9Z", side, stroke(GOLD, 0.6, 0.5))),
    ellipse(0, 0, radius, radius * FORESHORTENING, linear(["#16304c", "#24506a"]), stroke(GOLD, 1.8)),
    place(
      { scale: [radius / 100, (radius * FORESHORTENING) / 100] },
      glow(0, 0, 100, colour, 0.7),
      ring(0, 0, 88, colour, 1.6),
      ring(0, 0, 62, colour, 1.2),
      trigrams(71, "#fff", 0.75),
    ),
  );
}

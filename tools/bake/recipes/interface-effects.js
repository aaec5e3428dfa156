// The lights that play on buttons and screens. All loop but the prize title, and all leave what they adorn legible.
import { glow, trigrams } from "../draw/motifs.js";
import { comet, faded, glint, polar, streak, stream, swell } from "../draw/motion.js";
import { linear } from "../draw/paint.js";
import { GOLD, LACQUERS, PALE_GOLD } from "../draw/palette.js";
import { goldCloud } from "../draw/surfaces.js";
import { around, circle, mirrored, path, place, ring, stroke, times } from "../draw/svg.js";
import { title } from "../draw/text.js";
import { coin } from "../draw/treasure.js";
import { sheet } from "../pipeline/sheet.js";

const ADORNMENT = [120, 120];
const GOLD_LIGHT = "#ffd060";

const orbit = (radius) => (turns) => polar(radius, turns);

/** A rounded box as a track; the higher the `squareness`, the sharper its corners, and 1 makes a diamond. */
const circuit = (halfWidth, halfHeight, squareness) => (turns) => {
  const [x, y] = polar(1, turns);
  const reach = (Math.abs(x) ** squareness + Math.abs(y) ** squareness) ** (-1 / squareness);
  return [x * reach * halfWidth, y * reach * halfHeight];
};

/** Two comets chasing each other; half a lap brings the picture back to its start. */
const chase = (track, phase, look) => [0, 0.5].map((lead) => comet(track, phase / 2 + lead, look));

/** Embers rising along the foot and sides of the tower's card, which is 94 by 55 at this sheet's scale. */
function embers(phase) {
  const flame = (x, y) => (age, across, size) => {
    const [left, top] = [x(across) + 1.5 * Math.sin(age * 7 + size * 9), y(across) - age * (7 + size * 7)];
    return [
      glow(left, top, 5.5 - age * 3, "#ff7020", swell(age) * 0.9, 8 - age * 2),
      glow(left, top + 1, 2.4 - age, "#fff0a0", swell(age), 4),
    ];
  };
  return [
    stream(
      phase,
      { count: 44, seed: 3 },
      flame(
        (across) => across * 92 - 46,
        () => 30,
      ),
    ),
    [-47, 47].map((side) =>
      stream(
        phase,
        { count: 12, seed: 50 + side },
        flame(
          () => side,
          (along) => along * 46 - 18,
        ),
      ),
    ),
    stream(phase, { count: 8, seed: 9 }, (age, across, lift) =>
      glow(across * 90 - 45, 22 - age * (24 + lift * 30), 1.8, "#fff0b0", swell(age)),
    ),
  ];
}

const ripple = (phase) => [
  ring(0, 0, 40 + 16 * phase, GOLD_LIGHT, 5 * (1 - phase), 0.8 * (1 - phase)),
  times(3, (index) => glint(...polar(41, (index + phase) / 3), 0.75, GOLD_LIGHT)),
];

const twinkles =
  (seed, colour, radius = 36) =>
  (phase) =>
    stream(phase, { count: 5, seed }, (age, angle, reach) =>
      glint(...polar(radius * (0.7 + reach * 0.4), angle * 7), swell(age) ** 2 * 0.95, colour),
    );

const coinFountain = (phase) =>
  stream(phase, { count: 3, seed: 4 }, (age, across) => {
    const [x, y] = [(across < 0.5 ? -1 : 1) * age * (20 + across * 24), -22 - 26 * swell(age * 0.85)];
    return faded(Math.min(1, swell(age) * 2), glow(x, y, 11, GOLD_LIGHT, 0.7), coin(x, y, 0.36));
  });

const playMark = (phase) => [
  ring(0, 0, 13 + 7 * phase, GOLD_LIGHT, 2.5, 1 - phase),
  place(
    { scale: 1 + 0.08 * swell(phase) },
    circle(0, 0, 13, linear(LACQUERS.jade), stroke(GOLD, 1.5)),
    path("M-4,-6.5L7,0L-4,6.5Z", "#fff8e4"),
  ),
];

function prizeTitle(_, frame) {
  const growth = [0.55, 0.9, 1.1, 1][frame];
  const glints = [
    [-190, -26],
    [196, 18],
    [-132, 42],
    [128, -44],
  ];
  return [
    glow(0, 0, 235 * Math.min(1, growth), "#ff9040", 0.7, 62),
    place(
      { scale: growth, opacity: Math.min(1, growth + 0.1) },
      mirrored(0, goldCloud(172, 12, 0.36)),
      title(0, 0, 72, "恭喜获得"),
    ),
    glints.slice(0, frame + 1).map(([x, y]) => glint(x * growth, y * growth, 1.1, GOLD_LIGHT)),
  ];
}

/** Breath spiralling in towards the gourd. */
function gatheringBreath(phase) {
  const spiral = (start) => (t) => polar(186 - 130 * t, start + t * 0.45);
  const wisp = (index) => {
    const age = (phase + ((index * 3) % 7) / 7) % 1;
    return faded(swell(age), streak(spiral(index / 7), Math.max(0, age - 0.35), age, 5, "#7fe0ff"));
  };
  return [
    glow(0, 0, 190, "#58c8f8", 0.45 + 0.15 * swell(phase)),
    ring(0, 0, 190, GOLD, 1.5, 0.7),
    ring(0, 0, 156, GOLD, 1, 0.5),
    trigrams(165, PALE_GOLD, 0.6),
    place(
      { rotate: phase * 15 },
      around(24, () => circle(146, 0, 1.8, PALE_GOLD)),
    ),
    times(7, wisp),
  ];
}

const cultivating = (_, frame) => [
  title(-34, 0, 50, "修炼中"),
  times(frame, (dot) => [glow(60 + dot * 22, 14, 12, GOLD_LIGHT), circle(60 + dot * 22, 14, 4.5, PALE_GOLD)]),
];

const chasing = (track, width, colour) => (phase) => chase(track, phase, { length: 0.2, width, colour });
const together =
  (...animations) =>
  (phase) =>
    animations.map((draw) => draw(phase));

const SHEETS = {
  button_fire: { prefix: "button_fire", count: 7, size: [116, 80], draw: embers },
  round_effect: { prefix: "round_effect_", count: 10, size: [160, 160], draw: chasing(orbit(57), 3.5, "#8fe8ff") },
  btn_equip_eff: {
    prefix: "btn_equip_eff",
    count: 20,
    size: ADORNMENT,
    draw: chasing(circuit(44, 44, 1.08), 2.6, GOLD_LIGHT),
  },
  btn_activity: { prefix: "btnactivity", count: 5, size: ADORNMENT, draw: ripple },
  tequaniconeff: { prefix: "tequaniconeff", count: 8, size: ADORNMENT, draw: chasing(orbit(40), 3.5, "#e0a8ff") },
  shop_icon_eff: { prefix: "shop_icon_eff", count: 6, size: ADORNMENT, draw: twinkles(2, "#ff9040") },
  lottery_icon_eff: { prefix: "lottery_icon_eff", count: 6, size: ADORNMENT, draw: coinFountain },
  bagEff: { prefix: "bagEff", count: 6, size: ADORNMENT, draw: twinkles(6, GOLD_LIGHT) },
  ggiconeff: { prefix: "gg_f0", count: 5, size: [44, 44], draw: playMark },
  speedbtnEff: { prefix: "speedbtnEff", count: 11, size: [140, 84], draw: chasing(circuit(51, 24, 4), 3.5, "#60f8c8") },
  lottery_item: {
    prefix: "lottery_item",
    count: 5,
    size: ADORNMENT,
    draw: together(chasing(circuit(46, 46, 10), 3.5, GOLD_LIGHT), twinkles(3, GOLD_LIGHT, 30)),
  },
  lottery_title: { prefix: "lottery_title", count: 4, size: [480, 130], draw: prizeTitle },
  xiuweiEffect: { prefix: "xwbg_eff", count: 16, size: [400, 400], draw: gatheringBreath },
  xiulianzhong: { prefix: "xiulianzhong_", count: 4, size: [260, 64], draw: cultivating },
};

export default () => Object.entries(SHEETS).map(([name, frames]) => sheet(`effects/${name}`, frames));

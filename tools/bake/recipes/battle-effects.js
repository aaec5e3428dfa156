// What plays over a fighter. Each runs once, so each starts visibly and has all but faded by its last frame.
import { glow, trigrams } from "../draw/motifs.js";
import {
  comet,
  during,
  easeOut,
  faded,
  glint,
  impact,
  lightStroke,
  streak,
  stream,
  swell,
  TURN,
} from "../draw/motion.js";
import { linear, radial } from "../draw/paint.js";
import { MATERIALS } from "../draw/palette.js";
import { fitSilhouette, silhouette } from "../draw/silhouettes.js";
import { circle, ellipse, path, place, ring, stroke, times } from "../draw/svg.js";
import { title } from "../draw/text.js";
import { sheet } from "../pipeline/sheet.js";

const FRAME = [300, 300];

/** A blade's trail along `track`: drawn in the first part of `age`, wiped in the rest. */
const cut = (track, age, width, colour) =>
  streak(track, during(age, 0.3, 1) ** 1.5, easeOut(during(age, 0, 0.45)), width * (1 - age * 0.6), colour);

function crossCut(phase) {
  const downstroke = (t) => [128 - 256 * t + 34 * swell(t), -112 + 212 * t + 44 * swell(t)];
  const backstroke = (t) => [-122 + 246 * t - 26 * swell(t), -104 + 214 * t + 34 * swell(t)];
  return [
    cut(downstroke, during(phase, -0.08, 0.72), 20, "#62d0f8"),
    cut(backstroke, during(phase, 0.2, 1), 17, "#8fe8ff"),
    place({ y: 28 }, impact(during(phase, 0.16, 1), 118, "#8fe0ff")),
  ];
}

function claws(phase) {
  const talon = (offset) => (t) => [offset + 62 - 132 * t + 26 * swell(t), -104 + 208 * t + offset * 0.36];
  return [
    impact(during(phase, 0.04, 1), 120, "#ff6038"),
    [-46, 0, 46].map((offset) => cut(talon(offset), during(phase, -0.14, 1), offset === 0 ? 17 : 13, "#ff4430")),
  ];
}

function dodge(phase) {
  const gust = (y, delay) =>
    cut((t) => [-136 + 272 * t, y + 16 * Math.sin(t * TURN)], during(phase, delay - 0.1, delay + 0.8), 6, "#a8ecff");
  const word = (x) => title(x, -30, 72, "闪避", { fill: linear(MATERIALS.ice), outline: "#0a1c48" });
  const x = -44 + 84 * easeOut(phase);
  return [
    [gust(-92, 0), gust(26, 0.08), gust(66, 0.2), gust(104, 0.03)],
    faded(
      1 - during(phase, 0.6, 1),
      faded(0.18, word(x - 30 * (1 - phase))),
      faded(0.35, word(x - 15 * (1 - phase))),
      word(x),
    ),
  ];
}

const groundRing = (y, radius, colour) =>
  place(
    { y, scale: [1, 0.28] },
    glow(0, 0, radius * 1.15, colour, 0.8),
    ring(0, 0, radius, colour, 5),
    trigrams(radius * 0.78, "#fff"),
  );

function heal(phase) {
  const leaf = (age, across, size) =>
    place(
      {
        x: (across - 0.5) * 200,
        y: 100 - age * 220,
        rotate: across * 120 - 60 + age * 90,
        scale: swell(age) * (0.8 + size),
      },
      glow(0, 0, 20, "#68e888", 0.7),
      path("M0,-12Q10,0 0,12Q-10,0 0,-12Z", linear(["#f4ffe0", "#48d880"])),
    );
  return faded(
    swell(0.16 + phase * 0.9),
    glow(0, 10, 110, "#68e888", 0.5, 135),
    groundRing(110, 70 + 52 * easeOut(phase), "#80f0a0"),
    comet((t) => [100 * Math.cos(t * TURN * 1.5), 110 - 200 * t + 22 * Math.sin(t * TURN * 1.5)], 0.3 + phase * 0.8, {
      length: 0.3,
      width: 7,
      colour: "#80f0a0",
    }),
    stream(phase * 0.6, { count: 16, seed: 2 }, leaf),
  );
}

function poison(phase) {
  const fume = (age, across) =>
    glow((across - 0.5) * 130, 70 - age * 140, 40 + age * 36, across < 0.5 ? "#9040d8" : "#70d030", swell(age));
  const bubble = (age, across, size) =>
    place(
      {
        x: (across - 0.5) * 190 + 8 * Math.sin(age * 9),
        y: 110 - age * 220,
        scale: (0.4 + age) * (0.6 + size),
        opacity: 1 - age ** 4,
      },
      circle(0, 0, 11, radial(["#60c020 .4 .15", "#b8ff60 1 .85"]), stroke("#e4ffb0", 1)),
      circle(-4, -4, 2.4, "#fff"),
    );
  return faded(
    swell(0.16 + phase * 0.86),
    stream(phase * 0.5, { count: 10, seed: 3 }, fume),
    place(
      { y: -10 - phase * 50, opacity: 0.8 },
      fitSilhouette(0, 0, 70 + phase * 36, silhouette("daemon-skull", linear(["#e4ffb0", "#58b828"]))),
    ),
    stream(phase * 0.6, { count: 14, seed: 5 }, bubble),
  );
}

function stun(phase) {
  const orbit = (t) => [84 * Math.cos(t * TURN), -90 + 24 * Math.sin(t * TURN)];
  return times(3, (index) => comet(orbit, (phase + index) / 3, { length: 0.24, width: 7, colour: "#ffd850" }));
}

function levelUp(phase) {
  const beam = (age, across, size) => {
    const [x, y] = [(across - 0.5) * 210, 120 - age * 270];
    return faded(
      swell(age),
      lightStroke(
        [
          [x, y + 40, 0],
          [x, y, 2 + size * 4],
          [x, y - 36, 0],
        ],
        "#ffd060",
      ),
    );
  };
  return faded(
    Math.min(1, 0.4 + phase * 5, (1 - phase) * 3),
    glow(0, 0, 50 + 80 * swell(phase), "#ffe090", 0.85, 195),
    groundRing(140, 50 + 84 * easeOut(phase), "#ffd060"),
    [0, 0.25].map((delay) => {
      const rise = during(phase, delay, delay + 0.75);
      return ellipse(0, 140 - 300 * rise, 112 - 44 * rise, 24 - 10 * rise, "none", stroke("#fff0b8", 5, swell(rise)));
    }),
    stream(phase, { count: 14, seed: 7 }, beam),
    stream(phase, { count: 9, seed: 11 }, (age, across) =>
      glint((across - 0.5) * 250, 130 - age * 290, swell(age) * 1.3, "#ffd060"),
    ),
  );
}

const SHEETS = {
  chara_atk: { prefix: "chara_atk", count: 11, size: FRAME, draw: crossCut },
  enemy_atk: { prefix: "enemy_atk", count: 6, size: FRAME, draw: claws },
  shanbi: { prefix: "shanbi_", count: 10, size: FRAME, draw: dodge },
  skill_heal: { prefix: "heal_", count: 6, size: FRAME, draw: heal },
  skill_poison: { prefix: "poison_", count: 8, size: FRAME, draw: poison },
  skill_stun: { prefix: "stun_", count: 6, size: FRAME, draw: stun },
  skill_lvup: { prefix: "lvup_", count: 15, size: [320, 400], draw: levelUp },
};

export default () => Object.entries(SHEETS).map(([name, frames]) => sheet(`image/skill/${name}`, frames));

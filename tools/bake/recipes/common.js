// Small pictures that belong to no one screen.
import { knob, plaque } from "../draw/controls.js";
import { taiji } from "../draw/motifs.js";
import { comet, polar } from "../draw/motion.js";
import { linear, linearBetween } from "../draw/paint.js";
import { GOLD, GOLD_TRIM, LACQUERS, MATERIALS } from "../draw/palette.js";
import { box, greyed, stud } from "../draw/surfaces.js";
import { place, stroke, times } from "../draw/svg.js";
import { text } from "../draw/text.js";
import { picture, sprite } from "../pipeline/picture.js";

/** The lacquer of each VIP level's badge. */
const VIP_LACQUERS = ["ink", ...["jade", "cinnabar", "violet", "amber"].flatMap((lacquer) => times(3, () => lacquer))];

const vipBadge = (lacquer, level) => [
  plaque(112, 46, lacquer),
  text(0, -1, 21, `VIP ${level}`, { fill: level > 0 ? "#fff6d0" : "#b4c8e0", outlineWidth: 3 }),
  level > 0 && times(((level - 1) % 3) + 1, (index) => stud((index - ((level - 1) % 3) / 2) * 12, 16, 0.85)),
];

function toggle(on) {
  const side = on ? 1 : -1;
  return [
    box(112, 42, 21, linear(on ? LACQUERS.jade : ["#03060f", "#1a2440"]), stroke(GOLD_TRIM, 2)),
    text(-side * 20, 0, 24, on ? "开" : "关", { fill: on ? "#fff" : "#8a94a8", outlineWidth: 3 }),
    place({ x: side * 35 }, on ? knob(20) : greyed(knob(20))),
  ];
}

const spinner = () => [
  [0, 0.5].map((lead) => comet((turns) => polar(42, turns), lead, { length: 0.38, width: 4, colour: "#ffd060" })),
  taiji(28, linear(MATERIALS.paper), "#10203c"),
];

/** A character map of gilded figures, in code order from "+". */
function digitFont() {
  const CHARACTERS = "+,-./0123456789";
  const [width, height] = [32, 56];
  const glyphs = [...CHARACTERS].map((glyph, index) =>
    text((index + 0.5) * width, height / 2, 46, glyph, {
      fill: linearBetween(MATERIALS.gold, [0, 12, 0, 66]),
      outline: "#2a1206",
      outlineWidth: 5,
    }),
  );
  return picture("fonts/digits.png", CHARACTERS.length * width, height, glyphs);
}

export default () => [
  digitFont(),
  VIP_LACQUERS.map((lacquer, level) => sprite(`image/vip/v${level}.png`, 112, 44, vipBadge(lacquer, level))),
  sprite("image/on.png", 120, 52, toggle(true)),
  sprite("image/off.png", 120, 52, toggle(false)),
  sprite("image/login_loading.png", 112, 112, spinner()),
  sprite(
    "image/countDownBg.png",
    120,
    48,
    box(118, 46, 8, linear(["#12203e 0 .94", "#060a18 1 .94"]), stroke(GOLD, 1.3, 0.75)),
  ),
];

// The bars, badges and banners of the battle screens.
import { brush } from "../draw/brush.js";
import { barFill, ornateTrack, plaque } from "../draw/controls.js";
import { DRY_BRUSH } from "../draw/filters.js";
import { cloud, glow, rays, star } from "../draw/motifs.js";
import { linear } from "../draw/paint.js";
import { MATERIALS, NIGHT_INK, PALE_GOLD } from "../draw/palette.js";
import { banner, goldCloud } from "../draw/surfaces.js";
import { mirrored, place } from "../draw/svg.js";
import { text, title } from "../draw/text.js";
import { sprite } from "../pipeline/picture.js";

const AREAS = { 100: "百层", dl: "地牢", jjc: "竞技场", hd: "混沌" };
const DIFFICULTIES = { n: ["普通", "jade"], h: ["困难", "cinnabar"], hh: ["炼狱", "violet"] };

const part = (name, width, height, ...drawing) => sprite(`ccs/res/battle/${name}.png`, width, height, drawing);

const modeBadges = () =>
  Object.entries(AREAS).map(([area, areaName]) =>
    Object.entries(DIFFICULTIES).map(([suffix, [name, lacquer]]) =>
      sprite(
        `image/battlemode/${area}-${suffix}.png`,
        190,
        56,
        plaque(190, 56, lacquer),
        text(0, -1, 23, `${areaName}·${name}`, { fill: "#fff8e4", outlineWidth: 3 }),
      ),
    ),
  );

const inkSweep = (colour) => brush("-330,22,30 -180,6,130 80,-6,140 330,-26,40", colour, { filter: DRY_BRUSH });

const opening = () => [
  banner(750, 150),
  inkSweep("#b82a2a"),
  title(0, 0, 104, "战斗开始", { outlineWidth: 8, spacing: 6 }),
  star(-206, -42, 1.4),
  star(214, 30, 1),
];

const victory = () => [
  place({ scale: [2.5, 1] }, glow(0, 0, 120, "#ffb050", 0.9), rays(20, 118, PALE_GOLD)),
  place({ scale: 0.86 }, inkSweep("#b82a2a")),
  mirrored(0, goldCloud(204, 46, 0.72)),
  title(0, -4, 128, "胜利", { outlineWidth: 9, spacing: 16 }),
  star(-122, -58, 1.6),
  star(136, 20, 1.1),
];

const defeat = () => [
  glow(0, 0, 300, "#02040c", 0.9, 118),
  place({ scale: 0.86 }, inkSweep("#34406a")),
  mirrored(0, cloud(204, 46, 0.72, { colours: MATERIALS.dim, edge: "#b8c4d8" })),
  title(0, -4, 128, "失败", { fill: linear(MATERIALS.steel), outline: NIGHT_INK, outlineWidth: 9, spacing: 16 }),
];

export default () => [
  part("ziji-xue", 340, 34, ornateTrack(280, 22)),
  part("ziji-xuetiao", 280, 22, barFill(280, 22, "green")),
  part("diren-xue", 340, 34, ornateTrack(280, 22)),
  part("diren-xuetiao", 280, 22, barFill(280, 22, "red")),
  part("expdi", 280, 20, ornateTrack(246, 10)),
  part("exp", 246, 10, barFill(246, 10, "gold")),
  part("win-di", 640, 240, victory()),
  part("lose-di", 640, 240, defeat()),
  sprite("ccs/res/start.png", 750, 200, opening()),
  modeBadges(),
];

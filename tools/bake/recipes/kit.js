// The parts that every layout is built from. assets/README.md lists their nine-slice insets.
import { barFill, barTrack, plaque, tab, tick } from "../draw/controls.js";
import { roughEdge } from "../draw/filters.js";
import { logo } from "../draw/logo.js";
import { cloud, cloudLines, glow, rays, star, trigrams } from "../draw/motifs.js";
import { linear, radial } from "../draw/paint.js";
import { GOLD, GOLD_TRIM, LACQUERS, NIGHT_INK, PALE_GOLD } from "../draw/palette.js";
import { dais } from "../draw/scenery.js";
import { emblem } from "../draw/silhouettes.js";
import {
  banner,
  box,
  captionStrip,
  CLOUD_WEAVE,
  divider,
  fretCorners,
  goldCloud,
  medallion,
  notched,
  panel,
  slab,
  well,
} from "../draw/surfaces.js";
import { circle, line, mirrored, path, place, ring, stroke } from "../draw/svg.js";
import { text, TITLE_FONT } from "../draw/text.js";
import { chest, coin, heap, ingot } from "../draw/treasure.js";
import { sprite } from "../pipeline/picture.js";

const part = (name, width, height, ...drawing) => sprite(`ui/${name}.png`, width, height, drawing);

function edgeBar(height, side) {
  const colours = side > 0 ? ["#0a142c", "#16304e"] : ["#16304e", "#080e20"];
  return [
    box(750, height, 0, linear(colours)),
    box(750, height, 0, CLOUD_WEAVE),
    place({ y: side * (height / 2 - 1) }, box(750, 2, 0, GOLD)),
  ];
}

const panels = () => [
  part("panel", 240, 240, panel(232, 232, { weave: false })),
  part("panel_dialog", 640, 480, panel(632, 472)),
  part("panel_page", 720, 1000, panel(712, 992)),
  part("tooltip", 200, 200, panel(192, 192, { colours: ["#123a54", "#070d1e"], weave: false, frets: 0.6 })),
  part("well", 96, 96, well(93, 93)),
  part("field", 200, 60, well(197, 57, GOLD)),
  part("row", 240, 120, slab(236, 116, ["#21436c", "#101e3c"], linear(["#e9c06a 0 .8", "#a8742c 1 .6"]))),
  part("row_highlight", 240, 120, slab(236, 116, ["#22807c", "#0c3444"])),
  part("row_warm", 240, 120, slab(236, 116, ["#8c3430", "#38101e"])),
  part("stripe", 64, 36, box(64, 36, 4, "#9fd8ff", { fillOpacity: 0.07 })),
  part("title_bar", 750, 96, edgeBar(96, 1)),
  part("bottom_bar", 750, 140, edgeBar(140, -1)),
  part("shade", 16, 16, box(16, 16, 0, "#03060f", { fillOpacity: 0.72 })),
  part("white", 16, 16, box(16, 16, 0, "#fff")),
  part("blank", 16, 16),
];

const ornaments = () => [
  part("title_plaque", 480, 92, mirrored(0, goldCloud(168, 12, 0.55)), plaque(320, 88, "ink")),
  part("cloud", 260, 100, cloud(-30, 10, 1.25)),
  part("cloud_left", 260, 100, cloud(30, 10, 1.25, { flip: true })),
  part("cloud_gold", 88, 36, goldCloud(-10, 4, 0.4)),
  part("cloud_gold_left", 88, 36, goldCloud(10, 4, 0.4, true)),
  part("divider", 560, 14, divider(560)),
  part("caption", 240, 36, captionStrip(240, 36)),
  part("banner", 640, 80, banner(640, 66)),
  part("glow", 256, 256, glow(0, 0, 128, "#fff", 0.9)),
  part("rays", 512, 512, glow(0, 0, 200, "#ffd890", 0.6), rays(16, 254, "#ffe9b0", 0.75)),
  part(
    "trigram_ring",
    512,
    512,
    ring(0, 0, 252, GOLD, 2, 0.8),
    ring(0, 0, 208, GOLD, 1.5, 0.6),
    trigrams(219, PALE_GOLD),
  ),
  part("pedestal", 400, 120, dais(0, -8, 190, "#7fe0ff")),
  part("pedestal_clouds", 600, 150, dais(0, -22, 190, "#7fe0ff"), mirrored(0, cloud(168, 28, 0.9))),
  part("logo", 720, 330, logo()),
];

const BUTTON_SIZES = { "": [200, 72], _small: [140, 56], _large: [320, 96] };

const buttons = () =>
  Object.entries(BUTTON_SIZES).map(([suffix, size]) => [
    ["cinnabar", "jade", "ink", "amber"].map((lacquer) => [
      part(`button_${lacquer}${suffix}`, ...size, plaque(...size, lacquer)),
      part(`button_${lacquer}${suffix}_pressed`, ...size, plaque(...size, lacquer, { pressed: true })),
    ]),
    part(`button_dimmed${suffix}`, ...size, plaque(...size, "ash")),
  ]);

const sign = (d, width = 4.5) => [line(d, NIGHT_INK, width + 3, 0.6), line(d, PALE_GOLD, width)];

const roundButtons = () => [
  part("back", 76, 76, medallion(30), sign("M6,-13L-8,0L6,13")),
  part("close", 76, 76, medallion(30, ["#e05840", "#5a1018"]), sign("M-10,-10L10,10M10,-10L-10,10")),
  part("help", 76, 76, medallion(30), text(0, 0, 40, "?", { fill: PALE_GOLD })),
  part("arrow_left", 76, 76, medallion(30, LACQUERS.jade), sign("M-2,-12L-14,0L-2,12M12,-12L0,0L12,12", 4)),
  part("arrow_right", 76, 76, medallion(30, LACQUERS.jade), sign("M2,-12L14,0L2,12M-12,-12L0,0L-12,12", 4)),
  part("round", 76, 76, medallion(30)),
  part("plus", 52, 52, medallion(19, LACQUERS.jade), sign("M-8,0H8M0,-8V8", 3.5)),
  part("arrow_down", 32, 32, sign("M-9,-4L0,6L9,-4", 3.5)),
  part("arrow_next", 72, 48, path("M-32,-8H4V-20L32,0L4,20V8H-32L-24,0Z", GOLD_TRIM, stroke("#4a2808", 1.5))),
];

const CELL = notched(92, 92, 8);

const cells = () => [
  part("cell_ground", 95, 95, path(CELL, radial(["#34507c", "#0a1022"], [0.5, 0.55, 0.72]))),
  part(
    "cell_frame",
    95,
    95,
    path(
      CELL,
      radial(["#fff .45 0", "#fff 1 .26"], [0.5, 0.5, 0.72]),
      stroke(linear(["#fff", "#f0f0f0 .7", "#b0b0b0"]), 2.6),
    ),
    line(notched(83, 83, 7), "#fff", 1, 0.35),
  ),
  // The game tints the ground of an option darker and leaves its edge as it is.
  part(
    "option",
    48,
    40,
    path(notched(46, 38, 4), linear(["#78b0ff", "#3c64b0 .55", "#1e3668"])),
    path(notched(46, 38, 4), linear(["#fff 0 .3", "#fff .5 0"])),
  ),
  part("option_edge", 48, 40, line(notched(46, 38, 4), GOLD_TRIM, 1.8), line(notched(40, 32, 3), PALE_GOLD, 1, 0.35)),
  part(
    "cell_empty",
    95,
    95,
    path(CELL, "#060c1c", { fillOpacity: 0.7, ...stroke("#4a6488", 1.3, 0.6) }),
    place({ x: -6, y: 2, scale: 0.3 }, cloudLines("#4a6488", 4, 0.4)),
  ),
  part(
    "cell_selected",
    112,
    112,
    path(CELL, "#fff0b0", { fillOpacity: 0.14, ...stroke("#fff6d0", 2.5) }),
    fretCorners(106, 106, 0.6, "#fff6d0"),
  ),
];

const bars = () => [
  part("bar_track", 308, 30, barTrack(300, 22)),
  ["green", "gold"].map((colour) => part(`bar_${colour}`, 300, 22, barFill(300, 22, colour))),
];

const stamp = (words, colour) =>
  place(
    { rotate: -10, filter: roughEdge(2) },
    box(124, 52, 7, colour, { fillOpacity: 0.14, ...stroke(colour, 3.5) }),
    text(0, 0, 34, words, { font: TITLE_FONT, fill: colour, outlineWidth: 0 }),
  );

const tag = (words, lacquer) => [
  box(36, 26, 6, linear(LACQUERS[lacquer]), stroke(PALE_GOLD, 1.4)),
  text(0, 0, 19, words, { outlineWidth: 2.5 }),
];

const marks = () => [
  part("pill", 180, 40, box(177, 37, 18.5, linear(["#03060f 0 .88", "#101c38 1 .88"]), stroke(GOLD, 1.4, 0.7))),
  part("coin", 44, 44, coin(0, 0, 1.3)),
  part("ingot", 52, 44, ingot(0, 1, 1.15)),
  part("check", 48, 48, tick(1)),
  part("lock", 40, 40, emblem(0, 0, 32, { shape: "padlock" })),
  part("unlock", 40, 40, emblem(0, 0, 32, { shape: "padlock-open", material: "steel" })),
  part("star", 40, 40, glow(0, 0, 20, "#ffc850", 0.9), star(0, 0, 1.8, "#fff6d0")),
  part("star_socket", 40, 40, circle(0, 0, 9, "#060c1c", stroke(GOLD, 1.3, 0.6))),
  part("badge_new", 40, 30, tag("新", "cinnabar")),
  part("badge", 100, 40, plaque(100, 44, "cinnabar")),
  part("stamp_claimed", 144, 84, stamp("已领取", "#ff7860")),
  part("stamp_done", 144, 84, stamp("已完成", "#70e8a8")),
  part("stamp_in_use", 144, 84, stamp("使用中", "#70e8a8")),
  part("chest_closed", 140, 130, place({ y: 6 }, chest(1.1))),
  part("chest_open", 140, 130, place({ y: 6 }, chest(1.1, { open: true }))),
  part("coins", 120, 100, heap(coin, 0, 22, 1.15, 3)),
  part("ingots", 120, 100, heap(ingot, 0, 22, 1.1, 3)),
];

export default () => [
  panels(),
  ornaments(),
  buttons(),
  part("tab", 160, 64, tab(160, 64, false)),
  roundButtons(),
  cells(),
  bars(),
  marks(),
];

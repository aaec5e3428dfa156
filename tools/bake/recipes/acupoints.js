// The six acupoints: their cards, charts, tabs and pills.
import { adept } from "../draw/adept.js";
import { labelledTab, tick } from "../draw/controls.js";
import { glow, star, trigrams } from "../draw/motifs.js";
import { GOLD, LACQUERS, MATERIALS, NIGHT_INK } from "../draw/palette.js";
import { captionStrip, cardPeaks, framedScene, fretCorners, notched, slab } from "../draw/surfaces.js";
import { circle, line, path, place, polyline, ring, stroke } from "../draw/svg.js";
import { column, text, title } from "../draw/text.js";
import { sprite } from "../pipeline/picture.js";
import { ITEM_LOOKS } from "../subjects/items.js";
import { itemIcon } from "./items.js";

/** `files` are the stems of the card, the tab and the chart; `at` is the point on the seated figure. */
const ACUPOINTS = [
  { name: "璇玑", full: "璇玑穴", raises: "生命", pill: "璇玑丹", at: [0, -84], files: ["xjt", "xuanji", "xjxuewei"] },
  {
    name: "神门",
    full: "神门穴",
    raises: "伤害",
    pill: "神门丹",
    at: [168, 104],
    files: ["smt", "shenmen", "shenmenxuewei"],
  },
  {
    name: "承光",
    full: "承光穴",
    raises: "命中",
    pill: "承光丹",
    at: [10, -200],
    files: ["cgt", "chengguang", "chengguangxuewei"],
  },
  {
    name: "气海",
    full: "气海俞",
    raises: "闪避",
    pill: "气海俞丹",
    at: [26, 62],
    files: ["qht", "qihai", "qihaiyuxuewei"],
  },
  {
    name: "丘虚",
    full: "丘虚穴",
    raises: "速度",
    pill: "丘虚丹",
    at: [-52, 178],
    files: ["qxt", "qiuxu", "qiuxuxuewei"],
  },
  {
    name: "太溪",
    full: "太溪穴",
    raises: "护甲",
    pill: "太溪丹",
    at: [52, 178],
    files: ["txt", "taixi", "taixuxuewei"],
  },
];

const FIRST_PILL_ID = 91;
const TIER_NUMERALS = ["一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"];

const part = (name, width, height, ...drawing) => sprite(`ccs/res/xuewei/${name}.png`, width, height, drawing);

/** An acupoint takes the colours of its pill: highlight, body, shade, ink. */
const coloursOf = (pill) => [...MATERIALS[ITEM_LOOKS[pill].material], "#10142c"];

function litFigure({ pill, at: [x, y] }, emphasis) {
  const [light] = coloursOf(pill);
  return [
    adept(coloursOf(pill)),
    ACUPOINTS.map(({ at }) => circle(...at, 4.5, light, stroke(NIGHT_INK, 1))),
    place(
      { x, y, scale: emphasis },
      glow(0, 0, 54, light, 1),
      ring(0, 0, 17, "#fff", 2),
      ring(0, 0, 26, light, 1.2, 0.7),
      star(0, 0, 2.4),
    ),
  ];
}

function chart(acupoint) {
  const { full, pill, at } = acupoint;
  const [light, body] = coloursOf(pill);
  const label = { x: at[0] < 0 ? -250 : 250, y: -150 };
  return [
    glow(0, 0, 280, body, 0.4),
    ring(0, 0, 262, GOLD, 1.5, 0.6),
    trigrams(228, light, 0.35),
    litFigure(acupoint, 1),
    line(polyline([at, [label.x * 0.76, label.y], [label.x, label.y]]), "#fff", 1.4, 0.8),
    place(label, slab(60, 160, LACQUERS.ink), column(0, 0, 42, full, title)),
  ];
}

function card(acupoint) {
  const [, body, shade, ink] = coloursOf(acupoint.pill);
  return framedScene(
    206,
    368,
    [shade, `${ink} .6`, "#070d1e"],
    glow(0, -30, 120, body, 0.5),
    cardPeaks(206, 300),
    place({ y: -32, scale: 0.38 }, litFigure(acupoint, 1.8)),
    place({ y: -150 }, captionStrip(206, 44), title(0, 0, 36, acupoint.full)),
    place({ y: 84 }, captionStrip(206, 32), text(0, 0, 22, `提升${acupoint.raises}`, { fill: "#8fe8d0" })),
  );
}

const chosenFrame = () => [
  path(notched(90, 90, 8), "#fff0b0", { fillOpacity: 0.12, ...stroke("#ffe070", 3) }),
  fretCorners(96, 96, 0.5, "#fff6d0"),
];

function picturesOf(acupoint, index) {
  const [cardFile, tabFile, chartFile] = acupoint.files;
  return [
    part(cardFile, 216, 380, card(acupoint)),
    part(chartFile, 600, 560, chart(acupoint)),
    part(`${tabFile}-big`, 116, 64, labelledTab(116, 64, acupoint.name, true)),
    part(`${tabFile}-small`, 116, 64, labelledTab(116, 64, acupoint.name, false)),
    itemIcon(`ccs/res/xuewei/${FIRST_PILL_ID + index}.png`, ITEM_LOOKS[acupoint.pill]),
  ];
}

export default () => [
  ACUPOINTS.map(picturesOf),
  TIER_NUMERALS.map((numeral, index) =>
    part(`${index + 1}c`, 220, 64, captionStrip(220, 56), title(0, 0, 44, `第${numeral}重`)),
  ),
  part("ldzh-xuanzekuang", 100, 100, chosenFrame()),
  part("ldzh-numxuanzekuang", 100, 100, chosenFrame()),
  part(
    "ldzh-gou",
    100,
    100,
    path(notched(92, 92, 8), "none", stroke("#68e888", 3)),
    place({ x: 22, y: 24 }, tick(1.1)),
  ),
];

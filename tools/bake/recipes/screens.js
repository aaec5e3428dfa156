// Pictures that the growth and economy screens swap in by name.
import { barFill, barTrack, knob, labelledTab, plaque } from "../draw/controls.js";
import { shadow } from "../draw/filters.js";
import { glow } from "../draw/motifs.js";
import { linear, sphere } from "../draw/paint.js";
import { LACQUERS, MATERIALS, PALE_GOLD } from "../draw/palette.js";
import { emblem } from "../draw/silhouettes.js";
import { SUBJECTS } from "../draw/subjects.js";
import { CLOUD_WEAVE, greyed, medallion, notched, slab } from "../draw/surfaces.js";
import { around, circle, mirrored, path, place, ring, stroke } from "../draw/svg.js";
import { text, title } from "../draw/text.js";
import { chest, coin, ingot } from "../draw/treasure.js";
import { sprite } from "../pipeline/picture.js";

const part = (name, width, height, ...drawing) => sprite(`ccs/res/${name}.png`, width, height, drawing);

const SHOP_TABS = { tongbi: "铜币", cailiao: "道具", limit: "限购" };
const RANKING_TABS = { jjc: "竞技场", dl: "地牢", hd: "混沌" };
const RANKING_DIFFICULTIES = { putong: "普通", kunnan: "困难", lianyu: "炼狱" };
const WAREHOUSE_TABS = { zhuangbei: "装备", cangku: "仓库" };

/** Both states of every tab; `nameOf(word, chosen)` gives the file. */
const tabs = (captions, nameOf) =>
  Object.entries(captions).map(([word, caption]) =>
    [true, false].map((chosen) => part(nameOf(word, chosen), 200, 64, labelledTab(200, 64, caption, chosen))),
  );

const bigOrSmall = (folder) => (word, chosen) => `${folder}/${word}-${chosen ? "big" : "small"}`;

const difficulties = () =>
  Object.entries(RANKING_DIFFICULTIES).map(([word, caption]) => [
    part(`rank/${word}-choose`, 150, 56, plaque(150, 56, "cinnabar"), text(0, -1, 25, caption, { fill: "#fff8e4" })),
    part(`rank/${word}-none`, 150, 56, plaque(150, 56, "ink"), text(0, -1, 25, caption, { fill: "#b4c8e0" })),
  ]);

const medal = (material, rank) => [
  mirrored(0, path("M-4,8L-26,2L-33,36L-21,32L-13,43Z", linear(MATERIALS.red), stroke(PALE_GOLD, 1))),
  place(
    { y: -7, filter: shadow(1.5, 1.5) },
    around(12, () => circle(0, -26, 8, MATERIALS[material][1], stroke(MATERIALS[material][2], 1))),
    circle(0, 0, 27, sphere(MATERIALS[material]), stroke(MATERIALS[material][2], 1.5)),
    ring(0, 0, 22.5, MATERIALS[material][0], 1, 0.8),
    text(0, 0, 34, rank, { outline: "#2a1408", outlineWidth: 5 }),
  ),
];

function achievementRow(colours, light, currency) {
  return [
    slab(656, 146, colours),
    path(notched(656, 146, 10), CLOUD_WEAVE),
    place({ x: -260 }, glow(0, 0, 68, light, 0.6), medallion(48, colours), emblem(0, 0, 62, SUBJECTS.trophy)),
    currency(140, -33, 1),
  ];
}

const priceButton = (name, lacquer, currency) =>
  [false, true].map((pressed) =>
    part(
      `head/${name}${pressed ? "-anxia" : ""}`,
      180,
      64,
      plaque(180, 64, lacquer, { pressed }),
      currency(-50, -1, 0.85),
    ),
  );

const privilege = (ground, look) => [medallion(38, ground), emblem(0, -3, 52, look)];

export default () => [
  tabs(SHOP_TABS, bigOrSmall("shop")),
  tabs(RANKING_TABS, bigOrSmall("rank")),
  tabs(WAREHOUSE_TABS, (word, chosen) => `main/ware/${chosen ? "yekada" : "yekaxiao"}-${word}`),
  difficulties(),
  ["gold", "steel", "bronze"].map((material, index) => part(`rank/${index + 1}`, 80, 88, medal(material, index + 1))),

  part("achieve/tongbichengjiukuang", 660, 150, achievementRow(["#21436c", "#101e3c"], "#7fe0ff", coin)),
  part("achieve/yuanbaochengjiukuang", 660, 150, achievementRow(["#7c302e", "#30101e"], "#ffc850", ingot)),
  part("dailytask/yb", 100, 92, glow(0, 0, 48, "#ffc850", 0.8), place({ y: 4 }, chest(0.8, { open: true }))),
  part("dailytask/yb-hui", 100, 92, place({ y: 4 }, greyed(chest(0.8)))),
  priceButton("tongbi-mai", "jade", coin),
  priceButton("yuanbao-mai", "cinnabar", ingot),

  part("charge/biaoti", 260, 64, title(0, 0, 46, "铜币不足")),
  part(
    "charge/tishi",
    480,
    130,
    text(0, -24, 30, "少侠，囊中铜币不够了。"),
    text(0, 26, 26, "可前往商城，用元宝兑换铜币。", { fill: "#ffe09a" }),
  ),
  part("charge/public_kong", 100, 100),

  part("activity/tequan/icon-tianshu", 96, 96, privilege(LACQUERS.jade, { shape: "spell-book", material: "paper" })),
  part("activity/tequan/icon-tianji", 96, 96, privilege(LACQUERS.violet, SUBJECTS.crown)),
  part("activity/tequan/huadong-di", 408, 30, barTrack(400, 22)),
  part("activity/tequan/tiao", 408, 30, barFill(400, 22, "gold")),
  part("activity/tequan/huagan", 48, 48, knob(19)),
];

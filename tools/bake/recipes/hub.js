// The hub's buttons, each named after its control.
import { cloud, glow } from "../draw/motifs.js";
import { pagoda } from "../draw/pagoda.js";
import { DIAGONAL, linear } from "../draw/paint.js";
import { GOLD, GOLD_TRIM, MATERIALS } from "../draw/palette.js";
import { crane, moon, peaks } from "../draw/scenery.js";
import { emblem } from "../draw/silhouettes.js";
import { SUBJECTS } from "../draw/subjects.js";
import { box, captionStrip, cardPeaks, CLOUD_WEAVE, framedScene, greyed, medallion } from "../draw/surfaces.js";
import { line, path, place, stroke } from "../draw/svg.js";
import { title } from "../draw/text.js";
import { picture, sprite } from "../pipeline/picture.js";

const FESTIVE = ["#c0483c", "#3c0c1c"];

/** Control name: subject and, for the gifts, a ground of its own. */
const MEDALLIONS = {
  renwu: ["tasks"],
  chengji: ["trophy"],
  rank: ["rankings"],
  ladder: ["ladder"],
  bank: ["bank"],
  setting: ["settings"],
  qqfl: ["gift", FESTIVE],
  "7day": ["calendar", FESTIVE],
  xinshou: ["sprout", FESTIVE],
  yaoqing: ["letter", FESTIVE],
  notice: ["notice"],
  shuxing: ["stats"],
};

const DIAMONDS = {
  equip: "armour",
  forge: "anvil",
  qifu: "lotus",
  ware: "warehouse",
  bag: "bag",
  pet: "pet",
  xiulian: "meditation",
  archive: "acupoints",
  shop: "shop",
  lottery: "cauldron",
};

const AREA_CARDS = {
  extra: { name: "地牢", subject: "dungeon", colours: ["#1c6a60", "#0a2030"] },
  area: { name: "竞技场", subject: "swords", colours: ["#28548c", "#0c1834"] },
  chaos: { name: "混沌", subject: "chaos", colours: ["#54308c", "#140c30"] },
};

const part = (name, width, height, ...drawing) => sprite(`ui/hub/${name}.png`, width, height, drawing);

/** A button and the picture it shows while its feature is locked. */
function lockable(name, width, height, ...drawing) {
  const padlock = emblem(width / 2 - 26, 28 - height / 2, 26, { shape: "padlock", material: "steel" });
  return [part(name, width, height, drawing), part(`${name}_dimmed`, width, height, greyed(drawing), padlock)];
}

const diamond = (subject) => [
  place({ rotate: 45 }, box(66, 66, 9, linear(["#2a6078", "#0c1a34"], DIAGONAL), stroke(GOLD_TRIM, 2))),
  emblem(0, -2, 62, SUBJECTS[subject]),
];

const areaCard = ({ name, subject, colours }) =>
  framedScene(
    134,
    140,
    colours,
    glow(0, -20, 74, MATERIALS[SUBJECTS[subject].material][1], 0.5),
    cardPeaks(134, 140),
    emblem(0, -17, 73, SUBJECTS[subject]),
    place({ y: 43 }, captionStrip(134, 38), title(0, 0, 31, name, { fill: "#fff2cc" })),
  );

const towerCard = () => [
  framedScene(
    282,
    166,
    ["#e8683c", "#a82428", "#4a0c1c"],
    glow(-75, -33, 110, "#ffd890", 0.9),
    peaks(97, 107, 130, 120, { colour: "#4a0c1c", seed: 3 }),
  ),
  pagoda(-77, 75, 0.3),
  title(52, -30, 62, "百层"),
  title(52, 32, 62, "试炼"),
  cloud(-97, 74, 0.42, { colours: ["#ffe8c0", "#d87848"], edge: "#7a2a18", flip: true }),
];

/** A bar whose free edge follows `edge` from left to right and whose other side lies at the height `back`. */
function shapedBar(name, height, edge, back, colours) {
  const outline = `${edge}V${back}H0Z`;
  return picture(
    `ui/hub/${name}.png`,
    750,
    height,
    path(outline, linear(colours)),
    path(outline, CLOUD_WEAVE),
    line(edge, GOLD, 2.2),
  );
}

export default () => [
  Object.entries(MEDALLIONS).map(([name, [subject, ground]]) =>
    part(name, 96, 96, medallion(38, ground), emblem(0, -1, 51, SUBJECTS[subject])),
  ),
  Object.entries(DIAMONDS).map(([name, subject]) => lockable(name, 100, 100, diamond(subject))),
  Object.entries(AREA_CARDS).map(([name, card]) => lockable(name, 146, 156, areaCard(card))),
  part("battle", 310, 200, towerCard()),
  part("head_ring", 128, 128, medallion(56)),
  part("moon", 180, 180, moon(0, 0, 44, "#fff2cc")),
  part("crane", 120, 80, crane(0, 0, 0.55)),
  shapedBar("top_bar", 136, "M0,134H440Q450,122 470,122H750", 0, ["#0a142c", "#14284a"]),
  shapedBar("dock", 270, "M0,10H300Q330,10 345,2H405Q420,10 450,10H750", 270, ["#16304e", "#080e20"]),
];

// Small icons for labels and rows, and the large centrepieces of screens.
import { adept } from "../draw/adept.js";
import { brush } from "../draw/brush.js";
import { shadow } from "../draw/filters.js";
import { cloud, cloudPattern, glow, lotusFlower, rays, star, taiji, trigrams, whirl } from "../draw/motifs.js";
import { impact } from "../draw/motion.js";
import { pagoda } from "../draw/pagoda.js";
import { DIAGONAL, linear, radial, sphere } from "../draw/paint.js";
import { ELEMENTS, GOLD, GOLD_TRIM, LACQUERS, MATERIALS, PALE_GOLD } from "../draw/palette.js";
import { dais } from "../draw/scenery.js";
import { emblem } from "../draw/silhouettes.js";
import { SUBJECTS } from "../draw/subjects.js";
import { box, medallion } from "../draw/surfaces.js";
import { circle, line, mirrored, place, ring, stroke, times } from "../draw/svg.js";
import { column, title } from "../draw/text.js";
import { chest, coin, gourd, heap, ingot, treasureBowl } from "../draw/treasure.js";
import { sprite } from "../pipeline/picture.js";

const cast = (subject) => emblem(0, -4, 220, SUBJECTS[subject]);

const lotusAltar = () => [
  dais(0, 104, 130, "#ffb0c8"),
  place({ y: 104, scale: [1.25, 0.6] }, lotusFlower(0, 0, 3.2, MATERIALS.jade.slice(1))),
  lotusFlower(0, 92, 3.6),
  glow(0, -70, 70, "#fff0c0", 1),
  circle(0, -70, 20, sphere(["#fff", "#ffd890"])),
];

const countingHouse = () => [pagoda(0, 96, 0.95, 2), heap(coin, -62, 112, 1.1, 3), heap(ingot, 56, 112, 1.1, 3)];

function invitationLetter() {
  const paper = (width, height) =>
    box(width, height, 4, linear(MATERIALS.paper, DIAGONAL), { filter: shadow(5, 4), ...stroke("#7a5420", 1.5) });
  const ruling = times(6, (i) => `M${i * 22 - 55},-92V92`).join("");
  return [
    place({ x: -38, y: -6, rotate: -16 }, paper(140, 210), line(ruling, "#c8322a", 1.2, 0.6)),
    place(
      { x: 26, rotate: 9 },
      paper(140, 236),
      box(140, 236, 4, cloudPattern(0.2, "#a8742c", 0.35)),
      box(70, 176, 2, linear(LACQUERS.cinnabar), stroke(GOLD_TRIM, 3)),
      column(0, 0, 50, "英雄帖", title),
    ),
  ];
}

function giftBox() {
  const wrapped = (y, width, height) =>
    place(
      { y },
      box(width, height, 6, linear(LACQUERS.cinnabar, DIAGONAL), { filter: shadow(4, 4), ...stroke(GOLD_TRIM, 3) }),
      box(width, height, 6, cloudPattern(0.2, GOLD, 0.5)),
      box(34, height, 0, GOLD_TRIM),
    );
  const bow = ["0,-62,10 -30,-108,26 -72,-106,20 -58,-70,14 0,-60,8", "0,-60,10 -44,-46,18 -78,-14,14 -116,-6,0"];
  return [
    wrapped(50, 186, 136),
    wrapped(-36, 212, 48),
    mirrored(
      0,
      bow.map((points) => brush(points, GOLD_TRIM, stroke("#6a3a10", 1.5))),
    ),
    circle(0, -62, 15, sphere(MATERIALS.jade), stroke(GOLD_TRIM, 3)),
    place({ y: 52 }, medallion(40, LACQUERS.cinnabar), title(0, 0, 54, "福")),
  ];
}

const primalChaos = () => [
  circle(0, 0, 140, radial(["#0c0420 .3 1", "#3c1880 .7 .8", "#3c1880 1 0"])),
  [0, 26].map((rotate) =>
    place({ scale: 0.28 - rotate / 400, rotate }, whirl(linear(MATERIALS.violet), stroke("#e0b8ff", 8))),
  ),
  glow(0, 0, 90, "#f0c8ff", 0.9),
  taiji(44, linear(MATERIALS.violet.slice(0, 2)), "#160a30"),
];

const forgeFire = () => [
  glow(20, -30, 130, "#ffb050", 0.9),
  place({ x: 20, y: -30 }, impact(0.35, 150, "#ffa040")),
  emblem(0, 6, 236, SUBJECTS.anvil),
];

/** The light behind each centrepiece, and its drawing. */
const CENTREPIECES = {
  anvil: ["#ff8040", forgeFire],
  altar: ["#ff90b8", lotusAltar],
  bowl: ["#ffc850", treasureBowl],
  bank: ["#ffc850", countingHouse],
  letter: ["#7fe0ff", invitationLetter],
  gift: ["#ff8040", giftBox],
  trophy: ["#ffc850", () => cast("trophy")],
  meditation: ["#7fe0ff", () => place({ scale: 0.56 }, adept(ELEMENTS.ice))],
  swords: ["#7fe0ff", () => cast("swords")],
  chest: ["#ffc850", () => place({ y: 20 }, chest(2.1, { open: true }))],
  tower: ["#ff8040", () => pagoda(0, 134, 0.52)],
  dungeon: ["#62f0c0", () => cast("dungeon")],
  chaos: ["#b070ff", primalChaos],
};

const enshrined = (light, subject) => [
  glow(0, 0, 180, light, 0.55),
  rays(16, 176, light, 0.5),
  ring(0, 0, 166, GOLD, 1.5, 0.7),
  trigrams(143, PALE_GOLD, 0.45),
  subject,
  mirrored(0, cloud(88, 146, 0.68)),
  star(-112, -92, 1.1),
  star(122, -52, 0.7),
];

export default () => [
  Object.entries(SUBJECTS).map(([name, look]) => sprite(`ui/icon/${name}.png`, 64, 64, emblem(0, 0, 52, look))),
  Object.entries(CENTREPIECES).map(([name, [light, draw]]) =>
    sprite(`ui/emblem/${name}.png`, 360, 360, enshrined(light, draw())),
  ),
  sprite("ui/emblem/gourd.png", 260, 280, glow(0, 10, 130, "#ffc850", 0.5), gourd()),
];

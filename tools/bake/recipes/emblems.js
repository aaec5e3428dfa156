// Small icons for labels and rows, and the large centrepieces of screens.
import { adept } from "../draw/adept.js";
import { cloud, glow, lotusFlower, rays, star, trigrams } from "../draw/motifs.js";
import { pagoda } from "../draw/pagoda.js";
import { sphere } from "../draw/paint.js";
import { ELEMENTS, GOLD, MATERIALS, PALE_GOLD } from "../draw/palette.js";
import { dais } from "../draw/scenery.js";
import { emblem, REGIONS } from "../draw/silhouettes.js";
import { SUBJECTS } from "../draw/subjects.js";
import { circle, mirrored, place, ring } from "../draw/svg.js";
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

/** The light behind each centrepiece, and its drawing. */
const CENTREPIECES = {
  anvil: ["#ff8040", () => cast("anvil")],
  altar: ["#ff90b8", lotusAltar],
  bowl: ["#ffc850", treasureBowl],
  bank: ["#ffc850", countingHouse],
  letter: ["#7fe0ff", () => cast("letter")],
  gift: [
    "#ff8040",
    () => emblem(0, -4, 220, { ...SUBJECTS.gift, material: "red", accents: [["gold", REGIONS.above(170)]] }),
  ],
  trophy: ["#ffc850", () => cast("trophy")],
  meditation: ["#7fe0ff", () => place({ scale: 0.56 }, adept(ELEMENTS.ice))],
  swords: ["#7fe0ff", () => cast("swords")],
  chest: ["#ffc850", () => place({ y: 20 }, chest(2.1, { open: true }))],
  tower: ["#ff8040", () => pagoda(0, 134, 0.52)],
  dungeon: ["#62f0c0", () => cast("dungeon")],
  chaos: ["#b070ff", () => cast("chaos")],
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

// Frames for the round portrait, rising from a plain band through lace, wheat and dragons to winged crests.
import { brush } from "../draw/brush.js";
import { shadow } from "../draw/filters.js";
import { glow, star } from "../draw/motifs.js";
import { DIAGONAL, linear, radial, sphere } from "../draw/paint.js";
import { MATERIALS, PALE_GOLD } from "../draw/palette.js";
import { goldCloud } from "../draw/surfaces.js";
import { around, circle, group, line, mirrored, path, place, ring, stroke, times } from "../draw/svg.js";
import { sprite } from "../pipeline/picture.js";

const BAND_RADIUS = 55;
const ENGRAVING = stroke("#1c1020", 0.9, 0.85);

const metal = (material) => linear(MATERIALS[material], DIAGONAL);

const band = (material, width = 7) => [
  ring(0, 0, BAND_RADIUS, "#120c1c", width + 2.5),
  ring(0, 0, BAND_RADIUS, metal(material), width),
  ring(0, 0, BAND_RADIUS + 1, "#fff", 0.8, 0.5),
];

const gem = (y, size, material, setting) =>
  place(
    { y, scale: size / 10 },
    path("M0,-14L13,0L0,14L-13,0Z", metal(setting), ENGRAVING),
    path("M0,-9L8,0L0,9L-8,0Z", sphere(MATERIALS[material]), ENGRAVING),
    star(-2, -3, 0.4),
  );

const plain = (material) => band(material, 4);

const studded = (material) => [
  band(material),
  around(4, () => gem(-BAND_RADIUS, 6.5, material, material)),
  place(
    { rotate: 45 },
    around(4, () => circle(0, -BAND_RADIUS, 3, sphere(MATERIALS[material]), ENGRAVING)),
  ),
];

const lace = (material, stone) => [
  around(16, () => [
    path("M-12,-56C-15,-68 -5,-68 0,-74C5,-68 15,-68 12,-56Z", metal(material), ENGRAVING),
    circle(0, -64, 2.4, "#1c1838"),
  ]),
  band(material),
  around(32, () => circle(0, -BAND_RADIUS, 1.3, MATERIALS[material][2])),
  gem(BAND_RADIUS + 3, 9, stone, material),
];

function wheat(material, stone) {
  const grain = (rotate) => place({ rotate }, path("M0,0Q7,-9 0,-20Q-7,-9 0,0Z", metal(material), ENGRAVING));
  const ear = times(10, (i) =>
    place({ rotate: 58 - i * 13.5 }, place({ x: -61, scale: 0.68 + i * 0.035 }, grain(-36), grain(22))),
  );
  return [
    band(material, 5),
    mirrored(0, ear, brush("0,62,7 -14,68,10 -24,66,7 -36,76,1", linear(MATERIALS.red), ENGRAVING)),
    gem(62, 10, stone, material),
    gem(-59, 7, stone, material),
  ];
}

const dragonHead = (material) => [
  brush("-10,-7,4 -20,-15,3 -31,-15,0", metal(material), ENGRAVING),
  brush("-4,-8,4 -10,-17,3 -18,-21,0", metal(material), ENGRAVING),
  path(
    "M-16,-4L-8,-10L2,-9L7,-5L16,-7L19,-2L16,1L4,2L14,7L10,10L-4,9L-12,13L-11,7L-20,7L-15,2L-23,-2Z",
    metal(material),
    ENGRAVING,
  ),
  line("M15,-4Q22,-14 12,-15", MATERIALS[material][0], 1),
  circle(0, -4, 2, "#ff3828", ENGRAVING),
];

/** Two dragons, spines out, contending for a pearl. */
function dragons(material, stone) {
  const vertebra = (i) =>
    place(
      { rotate: -78 + i * 11 },
      place(
        { x: -57, scale: 0.55 + i * 0.045 },
        path("M-3,-6L-21,7L-3,6Z", metal(material), ENGRAVING),
        path("M-7,-7H7L6,5L0,10L-6,5Z", metal(material), ENGRAVING),
      ),
    );
  return [
    band(material),
    mirrored(0, times(13, vertebra), place({ x: -29, y: -57, rotate: -6 }, dragonHead(material))),
    glow(0, -63, 17, MATERIALS[stone][1], 1),
    circle(0, -63, 7.5, sphere(MATERIALS[stone]), ENGRAVING),
    gem(60, 11, stone, material),
  ];
}

/** Enamelled wings under a crown; each step of `splendour` adds feathers and glints. */
function crest(enamel, splendour) {
  const feathers = 6 + splendour;
  const feather = (i) =>
    place(
      { rotate: 22 + splendour * 7 - i * 13 },
      brush("-54,16,7 -66,2,14 -72,-14,9 -71,-32,0", metal(enamel), stroke(PALE_GOLD, 1)),
    );
  const glints = [
    [-46, -58],
    [58, 48],
    [50, -56],
    [-60, 46],
    [-68, -20],
  ];
  return [
    circle(
      0,
      0,
      80,
      radial([`${MATERIALS[enamel][1]} .66 0`, `${MATERIALS[enamel][1]} .72 .9`, `${MATERIALS[enamel][1]} 1 0`]),
    ),
    mirrored(0, times(feathers, feather)),
    band("gold", 10),
    ring(0, 0, BAND_RADIUS, MATERIALS[enamel][2], 4),
    around(24, () => circle(0, -BAND_RADIUS, 1.2, "#fff6d0")),
    place(
      { y: -52, scale: 0.82 + splendour * 0.07 },
      path(
        "M-22,2L-30,-18L-16,-10L-12,-22L-6,-15L0,-27L6,-15L12,-22L16,-10L30,-18L22,2Q0,-4 -22,2Z",
        metal("gold"),
        ENGRAVING,
      ),
    ),
    gem(-60, 5.5, enamel, "gold"),
    mirrored(0, goldCloud(24, 63, 0.24)),
    gem(60, 12, enamel, "gold"),
    glints.slice(0, splendour + 2).map(([x, y]) => star(x, y, 0.7)),
  ];
}

const FRAMES = {
  default: () => plain("bronze"),
  "1-1": () => studded("steel"),
  "1-2": () => studded("gold"),
  "2-2": () => lace("steel", "ice"),
  "2-3": () => lace("gold", "red"),
  "3-1": () => wheat("bronze", "jade"),
  "3-2": () => wheat("steel", "ice"),
  "3-3": () => wheat("gold", "red"),
  "4-1": () => dragons("bronze", "jade"),
  "4-2": () => dragons("steel", "ice"),
  "4-3": () => dragons("gold", "red"),
  "5-1": () => crest("ice", 0),
  "5-2": () => crest("gold", 1),
  "5-3": () => crest("red", 2),
  "5-4": () => crest("violet", 3),
};

export default () =>
  Object.entries(FRAMES).map(([name, draw]) =>
    sprite(`image/head/${name}.png`, 160, 160, group({ filter: shadow(1.5, 1) }, draw())),
  );

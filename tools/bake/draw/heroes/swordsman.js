import { brush } from "../brush.js";
import { cloud, glow } from "../motifs.js";
import { ACROSS, linear } from "../paint.js";
import { GOLD_TRIM } from "../palette.js";
import { circle, line, mirrored, path, place } from "../svg.js";
import {
  aura,
  AXIS,
  brocade,
  fist,
  folds,
  fringe,
  garment,
  halo,
  hem,
  jadePendant,
  mansFace,
  neck,
  onShoulders,
  rimLit,
  silk,
  SKIN,
  SKIN_EDGE,
  TRIM,
  weave,
} from "./figure.js";

const SILK = ["#ffffff", "#dcebf6", "#6fb0dc"];
const NAVY = ["#2f64a8", "#172a5e"];
const HAIR_COLOURS = ["#3a4070", "#12122a"];
const HAIR = linear(HAIR_COLOURS);

/** Hangs from its grip at the origin. */
const straightSword = (length, light) => [
  glow(0, length / 2 + 14, 30, light, 0.6, length * 0.56),
  path(
    `M-7,24V${length - 22}L0,${length}L7,${length - 22}V24Z`,
    linear(["#fff 0", "#e4f8ff .5", "#7fb4d8 .5", "#b8e4f8 1"], ACROSS),
  ),
  path("M-4,-34H4V18H-4Z", "#23305c"),
  path("M-19,14Q-8,19 0,12Q8,19 19,14Q16,28 6,28L0,35L-6,28Q-16,28 -19,14Z", GOLD_TRIM),
  circle(0, -36, 6, GOLD_TRIM),
  circle(0, 22, 3, light),
];

const flyingSword = (rotate) =>
  place(
    { x: AXIS, y: 190, rotate },
    place({ y: -128, scale: [0.42, -0.42], opacity: 0.75 }, straightSword(150, "#6fd8ff")),
  );

const hair = () => [
  brush("244,52,12 276,42,26 304,92,36 334,160,28 392,196,12 438,186,0", HAIR),
  brush("270,60,8 296,130,20 326,210,14 384,250,0", HAIR),
  brush("280,46,3 320,84,7 360,136,5 410,146,0", "#2a2f58"),
  line("M268,40C304,56 300,150 384,192", "#8090d0", 1.1, 0.6),
  brush("246,54,4 296,30,7 346,62,3 392,72,9 432,50,0", "#8fdcff"),
  path("M208,110C200,150 200,190 206,220H276C282,190 280,150 272,110Z", HAIR),
];

const skirts = () => [
  garment(
    "M204,190C188,300 166,450 112,556C150,586 196,566 240,580C310,604 390,580 452,506C362,506 306,390 278,190Z",
    ["#1d3a78", "#24569c"],
    weave(brocade(TRIM, 0.5)),
  ),
  mirrored(
    AXIS,
    garment(
      "M208,540L207,588C200,596 188,598 184,594C182,610 200,612 230,609L232,540Z",
      ["#27366a", "#10162e"],
      line("M180,608H234", "#e8e0d0", 7),
    ),
  ),
  garment(
    "M210,290C200,380 188,490 174,572Q244,598 322,568C300,480 284,380 272,290Z",
    ["#c8dcee", "#f4f9ff"],
    folds("#5a86b8", 0.45, "226,380,0 216,490,5 212,585,9", "256,380,0 268,490,5 280,585,10", "240,480,0 244,590,6"),
  ),
  silk(
    "M208,290C194,380 170,470 136,540C160,560 190,562 212,554C226,470 234,380 238,290Z",
    SILK,
    { pattern: "#fff", top: 440, hem: ["M136,540C160,560 190,562 212,554C226,470 234,380 238,290", NAVY[0], 14] },
    folds("#3a68a8", 0.35, "218,310,0 198,440,6 170,556,10"),
  ),
  silk(
    "M244,290C254,390 284,496 322,558C354,552 386,532 408,500C340,470 294,384 274,290Z",
    SILK,
    { pattern: "#fff", top: 440, hem: ["M244,290C254,390 284,496 322,558C354,552 386,532 408,500", NAVY[0], 14] },
    folds("#3a68a8", 0.35, "260,310,0 296,440,7 362,542,12"),
  ),
  garment(
    "M226,296L222,452L242,480L262,450L255,296Z",
    NAVY,
    line("M231,310L228,450L242,469L256,448L250,310", TRIM, 0.9),
    cloud(239, 432, 0.13, { colours: [TRIM, TRIM], edge: NAVY[1] }),
  ),
];

const torso = () => [
  neck(),
  garment(
    "M226,168L186,186C192,222 204,260 208,296H274C278,260 288,222 294,186L254,168L240,196Z",
    ["#fff", "#cfe2f2"],
    hem("M224,166L240,201", NAVY[0], 11),
    hem("M257,165C250,200 230,232 206,256", NAVY[0], 12),
  ),
  garment("M205,272Q240,279 277,272L276,302Q240,309 206,302Z", NAVY, line("M200,288Q240,295 280,288", TRIM, 2)),
  circle(240, 291, 9, GOLD_TRIM),
  circle(240, 291, 5, "#5fe0c0"),
  jadePendant(216, 304, "#e0483a"),
];

const arms = () => [
  silk(
    "M192,183C170,190 152,255 118,304C108,350 124,414 158,450C190,404 208,310 210,232Z",
    SILK,
    { pattern: "#fff", top: 340, hem: ["M118,304C108,350 124,414 158,450", NAVY[0], 24] },
    folds("#3a68a8", 0.33, "194,220,0 176,320,8 162,420,0", "176,236,0 154,300,5 150,350,0"),
  ),
  place({ x: 116, y: 316, rotate: 17 }, straightSword(272, "#6fd8ff")),
  fist(116, 316, 17),
  silk(
    "M288,183C308,188 322,235 330,275C340,326 366,366 398,388C352,422 292,394 270,334C259,302 257,266 264,240L282,243Q278,210 288,183Z",
    SILK,
    { pattern: "#fff", top: 320, hem: ["M264,236C257,266 259,302 270,334C292,394 352,422 398,388", NAVY[0], 20] },
    folds(
      "#3a68a8",
      0.35,
      "280,243,1 300,256,5 322,274,0",
      "288,268,0 306,335,9 352,396,0",
      "312,284,0 336,346,6 376,390,0",
    ),
  ),
  path(
    "M265,243C256,240 250,236 243,232Q238,231 240,236L246,242L224,240Q218,242 222,245Q215,247 220,250Q217,254 223,255Q222,259 229,259Q246,263 261,260Z",
    SKIN,
    SKIN_EDGE,
  ),
  line("M222,245L237,247M220,250L236,252M223,255L236,256", "#b9806c", 0.8),
  mirrored(
    AXIS,
    garment(
      "M220,171C204,178 186,180 168,178C172,196 186,206 202,208Q204,186 220,171Z",
      NAVY,
      line("M177,184Q186,197 198,200", TRIM, 1),
    ),
  ),
];

const head = () =>
  onShoulders(
    0,
    circle(0, -56, 13, HAIR),
    mansFace({ eyes: "#3f7fc0", mark: "#38a8e8" }),
    fringe({ colours: HAIR_COLOURS, sheen: "#8090d0", length: 95 }),
    brush("2,-34,5 -8,-18,5 -9,2,0", "#1c1e3c"),
    path("M-12,-50L-14,-66L-6,-62L0,-76L6,-62L14,-66L12,-50Q0,-54 -12,-50Z", GOLD_TRIM),
    line("M-26,-58H26", TRIM, 2.5),
    circle(0, -59, 3, "#5fe0c0"),
  );

export const swordsman = () => [
  aura("#6fd8ff"),
  halo("#6fd8ff"),
  [-62, -38, 38, 62].map(flyingSword),
  rimLit("#aeeaff", hair(), skirts(), torso(), arms(), head()),
];

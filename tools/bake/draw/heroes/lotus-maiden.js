import { brush } from "../brush.js";
import { cloud, glow, lotusFlower, star } from "../motifs.js";
import { linear } from "../paint.js";
import { GOLD_TRIM } from "../palette.js";
import { circle, ellipse, line, mirrored, path, place, stroke } from "../svg.js";
import {
  aura,
  brocade,
  folds,
  fringe,
  garment,
  halo,
  hem,
  neck,
  onShoulders,
  palm,
  rimLit,
  silk,
  SKIN,
  TRIM,
  weave,
  womansFace,
} from "./figure.js";

const JADE_SILK = ["#f4fff8", "#b4ecd6", "#2fa592"];
const TEAL = ["#2aa08c", "#0f5058"];
const HAIR_COLOURS = ["#2c4458", "#0e1826"];
const HAIR = linear(HAIR_COLOURS);
const RIBBON = linear(["#ffe9b0", "#ff9f9a", "#ffd9a0"]);
const RIBBON_EDGE = { ...stroke("#fff3d0", 0.8), opacity: 0.93 };

const ribbonAndHair = () => [
  brush(
    "166,290,8 116,220,20 112,130,6 160,50,18 240,18,8 326,50,20 366,130,6 358,210,18 318,280,8",
    RIBBON,
    RIBBON_EDGE,
  ),
  path("M206,104C196,160 200,200 204,240H280C282,200 284,160 274,104Z", HAIR),
  brush("270,150,10 300,210,18 346,250,10 390,246,0", HAIR),
];

const skirts = () => [
  garment(
    "M214,270C196,380 186,470 128,566C170,600 230,586 270,600C330,614 400,590 446,540C350,540 296,420 266,270Z",
    TEAL,
    weave(brocade(TRIM, 0.55)),
  ),
  garment(
    "M215,256C204,350 204,470 164,580C200,606 240,590 270,598C306,602 346,586 372,562C306,500 282,360 265,256Z",
    JADE_SILK,
    folds(
      "#0f6a68",
      0.3,
      "224,290,0 216,460,6 196,596,12",
      "240,290,0 246,460,6 250,598,12",
      "254,290,0 280,460,7 318,596,14",
    ),
    weave(brocade("#fff", 0.6), 500),
    hem("M164,580C200,606 240,590 270,598C306,602 346,586 372,562", "#f4fff8", 10),
  ),
  garment("M216,266C204,320 186,380 172,420C206,412 232,360 240,266Z", ["#fff", "#ffb4bc"]),
  garment("M240,266C250,360 286,412 326,416C298,372 276,320 264,266Z", ["#fff", "#ffb4bc"]),
  garment("M224,266C212,340 222,400 243,436C264,396 268,340 256,266Z", TEAL, weave(brocade(TRIM, 0.9))),
];

const bodice = () => [
  neck(9),
  path("M230,166L204,180L210,230H270L276,180L250,166Z", SKIN),
  garment(
    "M210,208Q226,198 240,208Q254,198 270,208L264,268H216Z",
    TEAL,
    cloud(237, 228, 0.17, { colours: [TRIM, TRIM], edge: TEAL[1] }),
  ),
  line("M229,168Q240,192 251,168", TRIM, 1.3),
  circle(240, 183, 3, "#3fd0a8"),
  garment("M226,167L200,180C198,210 210,240 215,264H224C220,230 218,196 229,168Z", ["#fff", "#d4f4e6"]),
  garment("M254,167L280,180C282,210 270,240 265,264H256C260,230 262,196 251,168Z", ["#fff", "#d4f4e6"]),
  garment("M213,250Q240,256 267,250L266,272Q240,278 214,272Z", ["#ff8f94", "#c83c58"]),
  brush("238,266,3 230,340,7 238,420,4 228,500,0", "#e85870"),
  brush("242,266,3 256,340,7 262,420,5 290,490,0", "#e85870"),
  circle(240, 264, 7, GOLD_TRIM),
];

const arms = () => [
  silk(
    "M204,178C186,184 182,226 172,254L134,240C120,300 128,380 158,428C190,392 206,320 208,260Q214,214 204,178Z",
    JADE_SILK,
    { pattern: "#fff", top: 330, hem: ["M134,236C120,300 128,380 158,428", TEAL[0], 18] },
    folds("#0f6a68", 0.28, "176,256,0 172,330,8 160,410,0", "198,210,0 194,280,5 184,350,0"),
  ),
  palm(133, 247, 8, -1),
  glow(104, 212, 62, "#ffb0c8", 0.8),
  lotusFlower(104, 232, 1),
  star(84, 180, 0.7),
  star(126, 188, 0.5),
  silk(
    "M276,178C296,184 310,246 346,296C362,340 376,400 364,452C316,420 280,330 272,250Q266,214 276,178Z",
    JADE_SILK,
    { pattern: "#fff", top: 340, hem: ["M346,296C362,340 376,400 364,452", TEAL[0], 18] },
    folds("#0f6a68", 0.28, "284,220,0 312,330,9 352,430,0", "304,250,0 334,326,5 350,380,0"),
  ),
  palm(346, 300, 40),
];

const streamers = () => [
  brush("170,252,9 156,330,16 112,400,5 76,460,22 92,524,8 48,570,0", RIBBON, RIBBON_EDGE),
  brush("318,258,9 338,340,15 396,392,5 436,430,20 430,480,8 466,500,0", RIBBON, RIBBON_EDGE),
];

const head = () =>
  onShoulders(
    -4,
    mirrored(0, place({ x: 17, y: -66, rotate: 24 }, ellipse(0, 0, 11, 19, "none", stroke("#1a2a3c", 9)))),
    womansFace({ eyes: "#1f9a84", mark: "#e8405c", lips: "#e04058" }),
    fringe({ colours: HAIR_COLOURS, sheen: "#7fb8c8", length: 110 }),
    lotusFlower(0, -46, 0.52),
    mirrored(
      0,
      line("M14,-48L44,-44V-14", TRIM, 1.4),
      circle(44, -44, 3.5, GOLD_TRIM),
      circle(44, -24, 2, "#fff"),
      circle(44, -12, 3, "#5fe0c0"),
    ),
    circle(0, -46, 4, GOLD_TRIM),
  );

export const lotusMaiden = () => [
  aura("#62f0c0"),
  halo("#62f0c0"),
  rimLit("#c4ffe8", ribbonAndHair(), skirts(), bodice(), arms(), streamers(), head()),
];

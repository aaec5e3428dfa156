import { brush } from "../brush.js";
import { glow } from "../motifs.js";
import { linear, radial } from "../paint.js";
import { GOLD_TRIM } from "../palette.js";
import { around, circle, group, line, mirrored, path, place, ring, stroke } from "../svg.js";
import {
  aura,
  AXIS,
  brocade,
  fist,
  folds,
  fringe,
  garment,
  hem,
  jadePendant,
  neck,
  onShoulders,
  palm,
  rimLit,
  silk,
  TRIM,
  weave,
  womansFace,
} from "./figure.js";

const VIOLET = ["#8a56d0", "#4a2490 .6", "#28145c"];
const WHITE_SILK = ["#fff", "#e4d4f8"];
const SCARLET = "#c82c48";
const HAIR = linear(["#ffffff", "#a89cd4"]);

const charm = (x, y, rotate) =>
  place(
    { x, y, rotate },
    glow(0, 0, 40, "#ffc050", 0.55),
    path("M-10,-24H10V24H-10Z", linear(["#ffeca0", "#f0b848"])),
    line("M-5,-18L0,-14L5,-18M-6,-9H6M0,-12V4M-5,-3H5L-5,5H5L-4,12Q4,10 2,20", "#c0241c", 1.6),
  );

const canopy = () => [
  circle(0, 0, 122, radial(["#ff9a8a", "#d0304c .55", "#7a1438"]), stroke(TRIM, 2.5)),
  ring(0, 0, 104, "#ffe0d0", 12, 0.35),
  around(28, () => line("M0,0V126", TRIM, 1, 0.7)),
];

const parasol = () => place({ x: 282, y: 128, scale: [1, 0.88], rotate: 24 }, canopy());

const hair = () => [
  path("M206,104C188,170 190,230 160,320C200,300 260,340 320,320C290,250 288,170 274,104Z", HAIR),
  brush("270,150,12 308,226,26 366,272,14 424,262,0", HAIR),
  brush("280,200,8 330,286,14 392,316,0", HAIR),
];

const skirts = () => [
  garment(
    "M212,270C194,370 170,480 104,574C160,604 220,584 270,598C340,614 410,594 452,556C356,540 296,420 268,270Z",
    ["#5a1840", "#b82848"],
    weave(brocade(TRIM, 0.5)),
  ),
  garment(
    "M216,270C208,380 204,490 190,590Q246,606 306,588C284,490 272,380 264,270Z",
    WHITE_SILK,
    folds("#6a48a8", 0.35, "234,330,0 226,600,9", "246,330,0 256,600,8", "254,360,0 282,600,8"),
  ),
  silk("M214,270C200,360 186,470 138,560C160,576 186,578 206,572C226,480 238,370 240,270Z", VIOLET, {
    pattern: TRIM,
    top: 420,
    hem: ["M138,560C160,576 186,578 206,572C226,480 238,370 240,270", "#1e1040", 13],
  }),
  silk("M240,270C248,380 276,500 312,574C344,572 376,556 396,534C326,486 288,370 266,270Z", VIOLET, {
    pattern: TRIM,
    top: 420,
    hem: ["M240,270C248,380 276,500 312,574C344,572 376,556 396,534", "#1e1040", 13],
  }),
];

const bodice = () => [
  neck(9),
  garment(
    "M229,167L200,181C200,214 212,240 215,272H265C268,240 280,214 280,181L251,167L240,194Z",
    ["#9a68dc", "#5a30a4"],
    hem("M227,166L240,199", "#fff", 10),
    hem("M253,165C248,200 232,224 210,242", "#fff", 10),
  ),
  garment(
    "M212,250Q240,256 268,250L267,286Q240,292 213,286Z",
    [SCARLET, "#7a1438"],
    line("M210,269Q240,275 270,269", TRIM, 2),
  ),
  mirrored(AXIS, line("M240,272C222,252 212,280 240,272", TRIM, 2.2)),
  jadePendant(238, 276, "#f0c060"),
];

const arms = () => [
  silk(
    "M204,179C184,186 172,236 140,282C122,330 126,400 148,452C188,410 206,320 210,250Q214,214 204,179Z",
    VIOLET,
    { pattern: TRIM, top: 330, hem: ["M140,282C122,330 126,400 148,452", "#f4ecff", 20] },
    folds("#140838", 0.35, "196,220,0 176,330,9 154,430,0"),
  ),
  palm(138, 290, -14, -1),
  line("M253,276L284,168", "#3a1814", 5),
  line("M253,276L284,168", TRIM, 1.2),
  silk(
    "M278,180C296,186 308,230 314,266C322,320 344,372 372,408C326,424 284,384 272,326C266,296 266,262 270,236L283,238Q274,206 278,180Z",
    VIOLET,
    { pattern: TRIM, top: 310, hem: ["M270,232C266,262 266,296 272,326C284,384 326,424 372,408", "#f4ecff", 16] },
    folds("#140838", 0.35, "283,238,1 298,250,4 310,266,0", "290,266,0 306,340,8 340,406,0"),
  ),
  place({ x: 262, y: 243, scale: 0.82 }, fist(0, 0, 16)),
];

const head = () =>
  onShoulders(
    4,
    circle(-4, -56, 19, HAIR, stroke("#8a7cc0", 0.8)),
    line("M-44,-70L26,-48M-46,-54L24,-60", TRIM, 2.2),
    womansFace({ eyes: "#8a3cd0", mark: "#c82c48", lips: "#c02448" }),
    group(stroke("#8a7cc0", 0.6), fringe({ colours: ["#ffffff", "#c4b8e8"], sheen: "#fff", length: 112 })),
    place(
      { x: -28, y: -40 },
      around(5, () => circle(0, -6, 5.4, "#e0385a", stroke(TRIM, 0.7))),
    ),
    circle(-28, -40, 3, GOLD_TRIM),
    line("M-45,-54V-26", TRIM, 1),
    brush("-45,-28,2 -45,-18,5 -44,-6,2", SCARLET),
  );

export const charmWeaver = () => [
  aura("#b070ff"),
  rimLit("#e4c4ff", parasol(), hair(), skirts(), bodice(), arms(), head()),
  charm(92, 246, -14),
  charm(66, 350, 12),
  charm(122, 150, -24),
  charm(420, 380, 18),
];

import { brush } from "../brush.js";
import { glow } from "../motifs.js";
import { ACROSS, linear, pattern, radial } from "../paint.js";
import { GOLD_TRIM } from "../palette.js";
import { circle, line, mirrored, path, place, stroke } from "../svg.js";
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
  mansFace,
  neck,
  onShoulders,
  rimLit,
  TRIM,
  weave,
} from "./figure.js";

const CRIMSON = ["#e04a34", "#7c1420"];
const IRON = ["#4a4460", "#1a1728"];
const HAIR_COLOURS = ["#4a3040", "#170f1c"];
const HAIR = linear(HAIR_COLOURS);
const SCALE_MAIL = pattern(12, 14, line("M0,0Q6,13 12,0M-6,7Q0,20 6,7Q12,20 18,7", TRIM, 1, 0.85));

const plumes = () => [
  brush("244,54,3 280,14,6 350,16,7 410,70,5 432,150,0", linear(["#ffd98a", "#d8402c"])),
  brush("238,54,3 214,14,6 170,10,6 136,40,4 128,70,0", linear(["#ffd98a", "#d8402c"])),
];

const cloakAndHair = () => [
  garment(
    "M186,186C160,290 150,430 122,540C170,520 190,556 246,540C300,572 340,520 392,540C400,500 436,490 464,440C390,400 330,290 296,186Z",
    ["#b02428", "#5a0e1c"],
    folds(
      "#2a0410",
      0.45,
      "300,240,0 350,400,14 392,540,22",
      "310,240,0 380,390,8 436,476,14",
      "176,300,0 160,440,10 150,540,16",
    ),
    hem("M122,540C170,520 190,556 246,540C300,572 340,520 392,540C400,500 436,490 464,440", "#2a1424", 12),
  ),
  brush("244,60,14 276,66,24 298,112,24 336,146,12 372,142,0", HAIR),
];

const legs = () => [
  mirrored(
    AXIS,
    garment("M200,330C180,390 166,450 176,506L214,510C232,460 240,400 242,330Z", ["#3a2c44", "#221a30"]),
    garment(
      "M174,490L194,478L216,494L206,586L210,610H152C148,596 170,596 176,582Z",
      IRON,
      line("M174,500L194,488L216,504M176,580Q192,572 208,584M194,490L191,572", TRIM, 2),
      line("M148,610H212", "#d8c8a8", 7),
    ),
    circle(194, 500, 7, GOLD_TRIM),
    garment(
      "M202,300C184,345 166,400 156,446Q186,470 220,462C230,410 236,350 238,300Z",
      IRON,
      weave(SCALE_MAIL),
      hem("M156,446Q186,470 220,462C230,410 236,350 238,300", "#b82c28", 14),
    ),
  ),
  garment(
    "M222,300L218,470L240,506L262,470L258,300Z",
    CRIMSON,
    weave(brocade(TRIM, 0.8)),
    line("M224,300L223,468L240,496L257,468L256,300", TRIM, 1),
  ),
];

const cuirass = () => [
  neck(14),
  garment(
    "M222,170L180,186C184,230 200,262 204,300H276C280,262 296,230 300,186L258,170L240,190Z",
    IRON,
    weave(SCALE_MAIL, 240),
    mirrored(
      AXIS,
      path("M238,200L194,196Q188,232 208,246Q228,250 238,238Z", linear(["#6a6484", "#2a2540"]), stroke(TRIM, 2)),
    ),
  ),
  circle(240, 228, 19, GOLD_TRIM),
  circle(240, 228, 13, radial(["#fff0b0", "#ff7a2c", "#8a1a14"], [0.4, 0.35, 0.7])),
  garment("M199,280Q240,290 281,280L283,312Q240,324 197,312Z", CRIMSON, line("M196,298Q240,308 284,298", "#2a1424", 9)),
  place(
    { x: 240, y: 302 },
    mirrored(
      0,
      path("M0,-15L9,-13L20,-21L18,-5L21,4L10,16H0Z", GOLD_TRIM),
      path("M3,-2L14,-7L11,1Z", "#5a0e1c"),
      line("M0,8H8l2,4", "#5a0e1c", 2),
    ),
  ),
];

const arms = () => [
  garment("M186,196C162,210 146,250 142,280L170,292C184,270 198,246 200,220Z", CRIMSON),
  garment(
    "M146,268L106,250L98,272L140,298Q162,300 166,286Z",
    IRON,
    line("M116,252L106,280M140,264L130,294", TRIM, 2.5),
  ),
  garment("M294,196C320,208 342,240 350,268L324,284C304,266 284,246 280,220Z", CRIMSON),
  garment("M330,258Q352,256 350,276L306,316L290,298Z", IRON, line("M300,286L316,308M320,264L338,290", TRIM, 2.5)),
  fist(289, 310, 50),
  mirrored(
    AXIS,
    garment("M196,206L152,226Q154,246 166,254Q188,244 198,226Z", IRON, weave(SCALE_MAIL)),
    garment(
      "M214,178C192,168 168,180 142,178C142,206 152,222 164,230C188,224 208,206 214,178Z",
      ["#ffe8a8", "#a8702a"],
      line("M152,188Q154,210 167,220Q192,212 203,186Q180,182 152,188", "#6a3a14", 1.4),
      circle(177, 200, 6, "#c82c24"),
    ),
  ),
  garment(
    "M218,162Q240,180 262,162L272,180Q256,202 240,204Q222,200 208,180Z",
    CRIMSON,
    line("M214,174Q240,198 266,174", "#6a1018", 1.5),
  ),
];

const glaive = () => [
  place(
    { x: 92, y: 260 },
    path("M-4,-130H4V346L0,358L-4,346Z", linear(["#8a4a38", "#2a1018"], ACROSS), stroke(TRIM, 0.8)),
    glow(-10, -186, 56, "#ff8a3c", 0.6, 84),
    path(
      "M7,-130L8,-176L20,-186L8,-192C8,-216 10,-234 20,-252C-22,-232 -40,-180 -22,-140L-7,-130Z",
      linear(["#fff", "#e8dcd8 .35", "#8a7c94"], ACROSS),
      stroke(TRIM, 1),
    ),
    line("M6,-234C-16,-212 -22,-180 -11,-146", "#c8482c", 1.6),
    brush("0,-120,8 14,-96,16 30,-72,9 46,-66,0", CRIMSON[0]),
    path("M-16,-138H14L8,-118H-8Z", GOLD_TRIM),
  ),
  fist(95, 259, 0),
];

const head = () =>
  onShoulders(
    0,
    mansFace({ eyes: "#b8641c", mark: "#e03a24" }),
    fringe({ colours: HAIR_COLOURS, sheen: "#b07880", length: 40 }),
    mirrored(0, brush("2,-38,8 12,-24,7 13,-12,0", "#22141f")),
    path(
      "M-34,-24Q-18,-42 0,-33Q18,-42 34,-24L38,-48L22,-44L14,-56L8,-52L0,-70L-8,-52L-14,-56L-22,-44L-38,-48Z",
      GOLD_TRIM,
      stroke("#7a4a18", 0.8),
    ),
    circle(0, -46, 5, "#d8302a"),
  );

export const warrior = () => [
  aura("#ff8a3c"),
  halo("#ff8a3c"),
  rimLit("#ffc48a", plumes(), cloakAndHair(), legs(), cuirass(), arms(), glaive(), head()),
];

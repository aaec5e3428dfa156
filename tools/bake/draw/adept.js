// A figure seated in meditation, with the body's channels showing. About 420 by 490, drawn about the origin.
import { shadow } from "./filters.js";
import { glow, lotusFlower } from "./motifs.js";
import { linearBetween } from "./paint.js";
import { GOLD, PALE_GOLD } from "./palette.js";
import { circle, group, line, mirrored, path, place, stroke } from "./svg.js";

const TRUNK =
  "M0,-132H15C15,-112 20,-104 40,-98C70,-90 88,-84 96,-56C104,-24 112,10 124,40C134,62 156,84 176,98" +
  "C192,102 206,114 202,126C190,132 176,122 162,116C134,100 106,78 94,52C84,30 76,6 68,-18C64,20 54,50 56,84C58,96 60,102 66,108";
const THIGH = "M0,106C60,100 130,104 180,124C214,138 210,176 172,184C120,196 50,190 0,198";
const SHIN = "M190,160C140,140 80,150 30,170C6,168 -24,160 -44,166C-50,178 -20,192 10,196C70,196 130,196 172,184";
const CHANNELS =
  "M0,-200V140M0,-84C40,-84 72,-78 82,-50S100,26 110,48S150,92 172,106M0,70C30,110 120,116 176,142C150,168 90,172 44,180";

const head = (fill, edge) => [
  circle(0, -224, 16, fill, edge),
  line("M-30,-226H30", GOLD, 3),
  path(
    "M0,-212C26,-212 38,-194 37,-170C43,-172 42,-154 34,-152C28,-134 14,-122 0,-122C-14,-122 -28,-134 -34,-152C-42,-154 -43,-172 -37,-170C-38,-194 -26,-212 0,-212Z",
    fill,
    edge,
  ),
  mirrored(0, line("M0,-194Q22,-194 34,-172M8,-164Q16,-158 25,-165M0,-139Q4,-139 7,-141", PALE_GOLD, 1.4, 0.8)),
];

/** `colours` is one of the `ELEMENTS`. */
export function adept([light, body, shade, ink]) {
  const flesh = linearBetween([body, `${shade} .4`, ink], [0, -260, 0, 300]);
  const edge = stroke(GOLD, 2);
  return [
    place(
      { y: 240, scale: [4.6, 2.6] },
      lotusFlower(-16, 0, 0.9, [light, shade]),
      lotusFlower(16, 0, 0.9, [light, shade]),
    ),
    group(
      { filter: shadow(9, 0, body, 0.8) },
      mirrored(0, path(THIGH, flesh, edge)),
      mirrored(0, path(SHIN, flesh, edge)),
      mirrored(0, path(`${TRUNK}Q40,140 -1,146V-132Z`, flesh), line(TRUNK, GOLD, 2)),
      head(flesh, edge),
    ),
    mirrored(
      0,
      line("M4,-34Q34,-18 60,-40", light, 1.2, 0.3),
      line(CHANNELS, body, 6, 0.3),
      line(CHANNELS, light, 1.5, 0.8),
    ),
    glow(0, 64, 46, light, 0.7),
  ];
}

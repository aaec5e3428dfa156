import { brush } from "./brush.js";
import { glow } from "./motifs.js";
import { ACROSS, linear } from "./paint.js";
import { GOLD } from "./palette.js";
import { circle, line, mirrored, path, place, polyline, rect, times } from "./svg.js";

const STOREY_HEIGHT = 66;
const TAPER = 0.915;
const TIMBER = "#22121e";

function walls() {
  const windows = [-70, -35, 0, 35, 70].map((x) => {
    const half = x === 0 ? 14 : 9;
    return [
      path(`M${x - half},-7v-20q${half},-13 ${2 * half},0v20Z`, linear(["#fff2b8", "#ff9c3c"])),
      line(`M${x},-7v-26`, "#5a2428", 1.2),
    ];
  });
  return [
    glow(0, -23, 156, "#ffb050", 0.3, 53),
    rect(-92, -STOREY_HEIGHT, 184, STOREY_HEIGHT, linear(["#1a1226", "#5a2428 .6", "#8a3c2c"], ACROSS)),
    windows,
    line("M-105,-11H105", TIMBER, 2.4),
    line(times(15, (post) => `M${(post - 7) * 15},0v-13`).join(""), TIMBER, 1.8),
  ];
}

/** Upturned eaves that rise to a ridge `halfRidge` wide each way at height `top`. */
function roof(halfRidge, top) {
  const outline = `M-149,-58Q-115,-35 -64,-38H64Q115,-35 149,-58Q101,-46 ${halfRidge},${top}H${-halfRidge}Q-101,-46 -149,-58Z`;
  const tiles = times(17, (i) =>
    polyline([
      [((i - 8) * halfRidge) / 8.5, top + 1],
      [(i - 8) * 13.3, -40],
    ]),
  );
  return [
    path(outline, linear(["#0a1428", "#14384c .6", "#2f7480"], ACROSS)),
    line(tiles.join(""), "#7fc4c4", 1, 0.25),
    line(outline, GOLD, 1.8, 0.9),
    mirrored(0, line("M146,-57v14", GOLD), glow(146, -38, 16, "#ff8040", 0.9), circle(146, -38, 4, "#ffb860")),
  ];
}

const finial = () => [
  glow(0, -48, 60, "#ffe0a0", 0.9),
  brush("0,-10,7 0,-40,3 0,-80,0", "#6a3a20"),
  times(3, (bead) => circle(0, -24 - bead * 9, 5 - bead, "#6a3a20")),
];

/** The trial tower standing on (x, y): with all its storeys, 300 wide and 565 tall at scale 1. */
export function pagoda(x, y, scale, storeys = 11) {
  const floorOf = (storey) => (-STOREY_HEIGHT * (1 - TAPER ** storey)) / (1 - TAPER);
  return place(
    { x, y, scale },
    times(storeys, (storey) =>
      place(
        { y: floorOf(storey), scale: TAPER ** storey },
        walls(),
        storey < storeys - 1 ? roof(74, -69) : roof(4, -112),
      ),
    ),
    place({ y: floorOf(storeys) }, finial()),
  );
}

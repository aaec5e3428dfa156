import { radial } from "../paint.js";
import { circle, clipped, place } from "../svg.js";
import { charmWeaver } from "./charm-weaver.js";
import { AXIS, HEAD_Y } from "./figure.js";
import { lotusMaiden } from "./lotus-maiden.js";
import { swordsman } from "./swordsman.js";
import { warrior } from "./warrior.js";

/** In the order of their ids. `file` is the full figure's picture, `colour` the hero's light, `sky` their landscape. */
export const HEROES = [
  { name: "蓝长卿", school: "剑修", file: "default", draw: swordsman, colour: "#6fd8ff", sky: "night" },
  { name: "司空晴宇", school: "武修", file: "default1", draw: warrior, colour: "#ff8a3c", sky: "ember" },
  { name: "青银", school: "灵修", file: "default3", draw: lotusMaiden, colour: "#62f0c0", sky: "jade" },
  { name: "莱媚", school: "符修", file: "default4", draw: charmWeaver, colour: "#b070ff", sky: "void" },
];

/** The whole figure, `height` tall and centred on (x, y). */
export const standing = (hero, x, y, height) =>
  place({ x, y, scale: height / 640 }, place({ x: -AXIS, y: -320 }, hero.draw()));

/** The head in a disc about the origin. */
export const portrait = (hero, radius) =>
  clipped(
    circle(0, 0, radius),
    circle(0, 0, radius, radial(["#2f6a88", "#0c1a34"], [0.5, 0.3, 0.75])),
    place({ scale: radius / 70 }, place({ x: -AXIS, y: 6 - HEAD_Y }, hero.draw())),
  );

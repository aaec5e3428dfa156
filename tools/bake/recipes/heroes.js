import { HEROES, portrait, standing } from "../draw/heroes/heroes.js";
import { landscape } from "../draw/landscape.js";
import { seal } from "../draw/logo.js";
import { dais, moon } from "../draw/scenery.js";
import { framedScene, slab } from "../draw/surfaces.js";
import { place } from "../draw/svg.js";
import { column, title } from "../draw/text.js";
import { sprite } from "../pipeline/picture.js";

/** Square like the monsters, whose place a hero takes on the ladder. */
const FIGURE_SIDE = 640;

/** The hero's own landscape in a hanging frame, with the name down its side. */
function heroPage({ name, school, colour, sky }) {
  const [width, height] = [660, 800];
  const scene = landscape(sky, { heavens: moon(590, 370, 46, "#fff2cc") });
  return framedScene(
    width,
    height,
    ["#000", "#000"],
    place({ x: -375, y: -790 }, scene),
    dais(0, 290, 190, colour),
    place({ x: -262, y: -210 }, slab(76, 280, ["#0a1226 0 .85", "#0a1226 1 .6"]), column(0, 0, 56, name, title)),
    place({ x: -262, y: -16 }, seal(28, school)),
  );
}

export default () =>
  HEROES.map((hero, index) => [
    sprite(`image/${hero.file}.png`, FIGURE_SIDE, FIGURE_SIDE, standing(hero, 0, 0, FIGURE_SIDE)),
    sprite(`image/head/tou${index + 1}.png`, 108, 108, portrait(hero, 53)),
    sprite(`ccs/res/hero/juese${index + 1}.png`, 680, 820, heroPage(hero)),
  ]);

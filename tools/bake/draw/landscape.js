// Landscapes are composed on the design screen of 750 by 1334 and run on above and below it for taller screens.
import { linearBetween } from "./paint.js";
import { firefly, mist, peaks, scatter } from "./scenery.js";
import { circle, masked, place, rect } from "./svg.js";

export const BACKDROP_SIZE = [750, 1625];

const [WIDTH, HEIGHT] = BACKDROP_SIZE;
const OVERSCAN = (HEIGHT - 1334) / 2;
const SCREEN_TOP_TO_BOTTOM = [0, 0, 0, 1334];

export const SKIES = {
  night: {
    air: ["#070b22", "#122a52 .3", "#2a6680 .58", "#123048 .8", "#08101f"],
    far: "#3f7896",
    middle: "#1f6a78",
    near: "#0e3446",
    haze: "#9fd8dc",
  },
  ember: {
    air: ["#0e0820", "#33163e .28", "#8a3a48 .55", "#2c1430 .8", "#0c0818"],
    far: "#7a3c5c",
    middle: "#4a2450",
    near: "#24122e",
    haze: "#f0a08c",
  },
  jade: {
    air: ["#04121a", "#0c3440 .3", "#2c7c6c .58", "#0e3434 .8", "#06121a"],
    far: "#3c8878",
    middle: "#1c6450",
    near: "#0a302c",
    haze: "#b4ecc8",
  },
  void: {
    air: ["#08041a", "#201050 .3", "#54308c .56", "#1c1040 .8", "#080418"],
    far: "#5c449c",
    middle: "#382470",
    near: "#180e38",
    haze: "#c8a4f8",
  },
  dawn: {
    air: ["#101838", "#3c3c6c .28", "#d88c68 .56", "#3c3050 .8", "#100e20"],
    far: "#94688c",
    middle: "#54446c",
    near: "#241e3c",
    haze: "#ffd8b0",
  },
};

/** Paint over the whole backdrop. */
export const wash = (fill, opacity) => rect(0, -OVERSCAN, WIDTH, HEIGHT, fill, { fillOpacity: opacity });

const stars = () =>
  scatter({ seed: 3, count: 170, top: -OVERSCAN, bottom: 560 }, (x, y, size) =>
    circle(x, y, 0.4 + size * 0.9, "#fff", { fillOpacity: 0.2 + size * 0.6 }),
  );

const vignette = () =>
  wash(linearBetween(["#040714 0 .45", "#040714 .14 0", "#040714 .78 0", "#040714 1 .88"], SCREEN_TOP_TO_BOTTOM));

/** Three ranges of peaks in mist under one of the `SKIES`, with room for more in the `heavens`, `midground` and `foreground`. */
export function landscape(sky, { heavens, midground, foreground, fog = 0.55 } = {}) {
  const { air, far, middle, near, haze } = SKIES[sky];
  return place(
    { y: OVERSCAN },
    wash(linearBetween(air, SCREEN_TOP_TO_BOTTOM)),
    stars(),
    mist(230, 460, far, 0.4, 9),
    heavens,
    peaks(90, 820, 170, 330, { colour: far, seed: 1, ridge: 0 }),
    peaks(660, 820, 180, 370, { colour: far, seed: 2, ridge: 0 }),
    peaks(380, 850, 200, 200, { colour: far, seed: 12, ridge: 0 }),
    mist(770, 240, haze, 0.5, 2),
    peaks(10, 990, 190, 470, { colour: middle, seed: 3 }),
    peaks(745, 1000, 190, 440, { colour: middle, seed: 4 }),
    midground,
    mist(950, 250, haze, fog, 5),
    peaks(120, 1220, 220, 330, { colour: near, seed: 6, ridge: 0.65 }),
    peaks(660, 1240, 220, 370, { colour: near, seed: 7, ridge: 0.65 }),
    mist(1150, 240, haze, 0.3, 7),
    peaks(330, 1560, 330, 300, { colour: near, seed: 9, ridge: 0.65 }),
    foreground,
    vignette(),
    scatter({ seed: 8, count: 34, top: 380, bottom: 1400 }, (x, y, size) => firefly(x, y, size, "#ffc870")),
  );
}

/** Lets a building dissolve into the mist between the heights `from` and `to`. */
export const risingFromMist = (from, to, ...building) =>
  masked(wash(linearBetween(["#fff", "#000"], [0, from, 0, to])), building);

// Full-screen scenery. Only the middle 1125 rows are sure to be seen.
import { HEROES, standing } from "../draw/heroes/heroes.js";
import { BACKDROP_SIZE, landscape, risingFromMist, SKIES, wash } from "../draw/landscape.js";
import { logo } from "../draw/logo.js";
import { cloud, glow, trigrams, whirl } from "../draw/motifs.js";
import { pagoda } from "../draw/pagoda.js";
import { ACROSS, linear } from "../draw/paint.js";
import { GOLD, GOLD_TRIM, LACQUERS } from "../draw/palette.js";
import { crane, dais, lantern, mist, moon, pine } from "../draw/scenery.js";
import { panel, well } from "../draw/surfaces.js";
import { group, line, mirrored, path, place, rect, stroke } from "../draw/svg.js";
import { title } from "../draw/text.js";
import { picture } from "../pipeline/picture.js";

const MOONLIGHT = "#fff2cc";
const NIGHT_HAZE = SKIES.night.haze;

const login = () =>
  landscape("night", {
    heavens: moon(375, 660, 205, MOONLIGHT),
    midground: [
      risingFromMist(960, 1060, pagoda(375, 1060, 1.04)),
      mist(1030, 150, NIGHT_HAZE, 0.8, 14),
      mist(800, 110, NIGHT_HAZE, 0.5, 31),
      cloud(190, 770, 0.8, { flip: true, opacity: 0.92 }),
      cloud(545, 680, 0.62, { opacity: 0.92 }),
      cloud(565, 880, 0.8, { opacity: 0.92 }),
      crane(590, 520, 0.8, 8),
      crane(660, 568, 0.55, 4),
      crane(130, 520, -0.6, -6),
    ],
    foreground: [cloud(270, 1020, 1.15, { flip: true }), cloud(420, 1042, 1.25), pine(0, 1070, 0.9)],
  });

/** The moon and the crane are the hub's own sprites, which keep clear of its top bar on any screen. */
const hub = () =>
  landscape("night", {
    midground: [
      group({ opacity: 0.6 }, risingFromMist(690, 770, pagoda(186, 770, 0.5))),
      mist(750, 130, NIGHT_HAZE, 0.8, 3),
    ],
  });

/** The story opens with the tower burning red under an ill moon... */
const omen = () =>
  landscape("ember", {
    heavens: [glow(375, 690, 380, "#ff4020", 0.6), moon(375, 690, 150, "#ffc890")],
    midground: [risingFromMist(1090, 1190, pagoda(375, 1190, 0.8)), mist(1130, 160, SKIES.ember.haze, 0.7, 14)],
    foreground: pine(0, 1130, 0.9),
  });

function traveller() {
  const crag = "M-10,1110L70,1096L150,1102L236,1094L300,1108L268,1140L246,1200L190,1260L170,1500H-10Z";
  return [path(crag, linear(["#2c2444", "#0a0818 .4"]), stroke(GOLD, 1.4, 0.6)), standing(HEROES[0], 180, 985, 260)];
}

/** ...and closes with the hero setting out for it at dawn. */
const departure = () =>
  landscape("dawn", {
    heavens: glow(560, 800, 330, "#ffe0a0", 0.8),
    midground: [risingFromMist(980, 1050, pagoda(560, 1050, 0.52)), crane(400, 850, -0.5), crane(350, 880, -0.36)],
    foreground: [wash("#0a0618", 0.2), traveller()],
  });

const calm = () => landscape("night", { foreground: wash("#060a18", 0.35) });

/** Darkens the two places where the fighters stand. */
const fightersShade = () => [glow(375, 470, 290, "#0a0618", 0.65), glow(375, 920, 260, "#0a0618", 0.6)];

function pillars(colours) {
  const bands = [-60, 330, 760, 1120].map((y) => rect(0, y, 37, 16, GOLD_TRIM, { rx: 2 }));
  return mirrored(
    375,
    rect(0, -150, 34, 1640, linear(colours, ACROSS)),
    bands,
    line("M34,270H86V304", GOLD, 2),
    lantern(86, 340),
  );
}

const trialStage = () =>
  landscape("ember", {
    fog: 0.45,
    foreground: [wash("#0a0618", 0.15), fightersShade(), pillars(["#1c0812", "#7a2028 .6", "#2c0a14"])],
  });

const chaosSky = () =>
  place(
    { x: 375, y: 460 },
    glow(0, 0, 460, "#9050f0", 0.6),
    whirl(linear(["#f0c8ff 0 0", "#c890ff 1 .5"])),
    trigrams(310, "#e0c0ff", 0.25),
  );

const floatingRock = (x, y, scale) =>
  place(
    { x, y, scale },
    glow(0, 40, 90, "#b070ff", 0.4),
    path(
      "M-52,0L-30,-12L8,-16L50,-4L40,22L24,34L16,66L0,104L-14,58L-34,36Z",
      linear(["#4c3488", "#120a2c"]),
      stroke(GOLD, 1.2, 0.6),
    ),
    line("M-52,0L-8,8L50,-4M-8,8L-14,58M18,3L16,66", "#c8a4f8", 1, 0.4),
  );

const chaosStage = () =>
  landscape("void", {
    heavens: chaosSky(),
    foreground: [
      fightersShade(),
      floatingRock(80, 330, 0.9),
      floatingRock(680, 420, 0.7),
      floatingRock(620, 230, 0.4),
      floatingRock(110, 690, 0.5),
    ],
  });

const warBanner = () => [
  line("M40,240V1200M28,270H122", "#3a2014", 7),
  path("M40,206L48,232L40,246L32,232Z", GOLD_TRIM),
  path("M52,274H116V520L84,494L52,520Z", linear(LACQUERS.cinnabar), stroke(GOLD, 2)),
];

const ladderStage = () =>
  landscape("night", {
    heavens: moon(590, 230, 40, MOONLIGHT),
    foreground: [
      wash("#060a18", 0.2),
      fightersShade(),
      dais(375, 1060, 350, "#5098c8"),
      mirrored(375, warBanner()),
      [84, 666].map((x) => [title(x, 340, 50, "比"), title(x, 410, 50, "武")]),
    ],
  });

/** The picture a player shows to friends; the invitation code goes on its plaque. */
const invitation = () => [
  login(),
  place({ x: 375, y: 420 }, logo()),
  place({ x: 375, y: 1230 }, panel(520, 170), title(0, -42, 40, "我的邀请码"), place({ y: 26 }, well(380, 64))),
];

const BACKDROPS = {
  "ui/backdrop/login.jpg": login,
  "ui/backdrop/hub.jpg": hub,
  "ui/backdrop/story1.jpg": omen,
  "ui/backdrop/story2.jpg": departure,
  "ui/backdrop/calm.jpg": calm,
  "ui/backdrop/jade.jpg": () => landscape("jade", { foreground: wash("#04121a", 0.25) }),
  "ui/backdrop/ember.jpg": () => landscape("ember", { foreground: wash("#0a0618", 0.25) }),
  "image/stage1.jpg": trialStage,
  "image/stage1.png": trialStage,
  "image/stage2.jpg": chaosStage,
  "image/stage3.jpg": ladderStage,
  "ccs/res/activity/yaoqing/fenxiangtu1334-he.jpg": invitation,
};

export default () => Object.entries(BACKDROPS).map(([file, draw]) => picture(file, ...BACKDROP_SIZE, draw()));

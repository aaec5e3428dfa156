// Silhouettes that the icon set lacks, in its square of 512 units. Each is a function of its fill.
import { brush } from "./brush.js";
import { cloud, trigrams } from "./motifs.js";
import { around, circle, ellipse, line, mirrored, path, place, polyline, rect, ring, stroke, times } from "./svg.js";

const INK = "#1c1226";
const engraved = (d, width = 12) => line(d, INK, width);
/** A piece lying over another, parted from it by an ink edge. */
const overlaid = (d, fill) => path(d, fill, stroke(INK, 12));
const centred = (...drawing) => place({ x: 256, y: 256 }, drawing);

const onCircle = (radius, turns) => [
  256 + radius * Math.sin(2 * Math.PI * turns),
  256 - radius * Math.cos(2 * Math.PI * turns),
];
const polygon = (points) => `${polyline(points)}Z`;
const corners = (sides, radius, turn = 0) => times(sides, (i) => onCircle(radius, (i + turn) / sides));

const facetedGem = (sides) => (fill) => {
  const [rim, table] = [corners(sides, 250), corners(sides, 140, 0.5)];
  const facet = (points) => {
    const facing = points.reduce((sum, [x, y]) => sum + 512 - x - y, 0) / 1400;
    const attributes = { fillOpacity: Math.abs(facing), ...stroke("#fff", 5, 0.7) };
    return path(polygon(points), facing > 0 ? "#fff" : INK, attributes);
  };
  const next = (i) => (i + 1) % sides;
  return [
    path(polygon(rim), fill),
    times(sides, (i) => [facet([rim[i], rim[next(i)], table[i]]), facet([table[i], table[next(i)], rim[next(i)]])]),
    path("M256,140Q266,246 372,256Q266,266 256,372Q246,266 140,256Q246,246 256,140Z", "#fff"),
  ];
};

const cashCoin = (x, y, fill) => [
  circle(x, y, 150, fill, stroke(INK, 12)),
  ring(x, y, 122, INK, 7, 0.55),
  rect(x - 36, y - 36, 72, 72, INK),
  place(
    { x, y },
    around(4, () => line("M-20,-92H20M0,-102V-60M-16,-62H16", INK, 9, 0.7)),
  ),
];

/** Turns a piece about (x, y). Its gradient turns with it, and so stays that of the place where it stands. */
const turned = (x, y, rotate, ...piece) => place({ x, y, rotate }, place({ x: -x, y: -y }, piece));

function centipede(fill) {
  const SEGMENTS = 9;
  const segment = (i) => {
    const bend = (1 - i / SEGMENTS) * 5.4;
    const [x, y] = [256 - 80 * Math.sin(bend), 472 - i * 39];
    const leg = brush(
      [
        [x + 40, y, 20],
        [x + 104, y - 14, 14],
        [x + 142, y + 14, 2],
      ],
      fill,
    );
    return turned(x, y, 34 * Math.cos(bend), mirrored(x, leg), ellipse(x, y, 62, 34, fill, stroke(INK, 7)));
  };
  const fang = brush("290,96,30 322,52,24 274,10,2", fill);
  const feeler = brush("316,116,14 400,90,10 450,24,2", fill);
  return [times(SEGMENTS, segment), mirrored(256, fang, feeler), ellipse(256, 122, 74, 54, fill, stroke(INK, 7))];
}

const treeDemon = (fill) => [
  mirrored(
    256,
    brush("220,210,70 170,130,44 130,60,14", fill),
    brush("200,290,54 110,300,38 56,240,26 40,180,4", fill),
    brush("84,280,22 34,290,14 8,262,2", fill),
    brush("80,270,20 98,222,14 90,186,2", fill),
    brush("220,420,80 150,470,44 60,490,8", fill),
  ),
  path("M232,90H280L344,190Q326,330 350,480H162Q186,330 168,190Z", fill),
  mirrored(256, path("M186,208L246,244L204,262Z", INK), engraved("M240,140Q228,170 240,200M206,420V466", 7)),
  path("M200,304L222,330L238,306L256,334L274,306L290,330L312,304L300,396L278,370L256,404L234,370L212,396Z", INK),
];

export const OWN_SILHOUETTES = {
  "tasselled-spear": (fill) => [
    path("M14,474L38,498L366,170L342,146Z", fill),
    overlaid("M336,150C280,150 250,200 246,290L282,254L290,330L322,270L352,318C384,250 384,200 362,176Z", fill),
    overlaid("M504,8C430,30 362,60 350,124L336,150L362,176L388,162C452,150 482,82 504,8Z", fill),
    engraved("M470,42L380,132", 7),
  ],
  parasol: (fill) =>
    place(
      { x: 256, y: 256, rotate: 28 },
      rect(-13, -250, 26, 510, fill),
      overlaid("M0,-215Q160,-170 256,-40Q0,44 -256,-40Q-160,-170 0,-215Z", fill),
      mirrored(0, engraved("M0,-212L170,-18M0,-212L60,0", 8)),
    ),
  talisman: (fill) => [
    path("M150,16H362Q340,250 384,496H160Q124,250 150,16Z", fill),
    line("M196,76L222,104L252,60L282,104L310,76M190,150H312M252,150V440M204,206H300L208,262H304", "#b01e28", 18),
    line("M206,320C250,290 320,310 306,350C290,390 210,360 216,420M300,404L322,440", "#b01e28", 18),
  ],
  gourd: (fill) => [
    rect(226, 10, 60, 70, fill, { rx: 14 }),
    circle(256, 156, 96, fill, stroke(INK, 10)),
    circle(256, 358, 146, fill),
    overlaid("M176,214H336V252H176Z", fill),
    brush("330,234,26 410,220,30 460,270,4", fill),
  ],
  ingot: (fill) => [
    ellipse(256, 220, 116, 116, fill),
    overlaid(
      "M10,160C110,190 150,262 256,262C362,262 402,190 502,160C490,330 420,420 256,420C92,420 22,330 10,160Z",
      fill,
    ),
    engraved("M170,336Q256,372 342,336", 10),
  ],
  "bagua-mirror": (fill) => [
    path(polygon(corners(8, 264, 0.5)), fill),
    ring(256, 256, 122, INK, 14),
    centred(times(3, (i) => trigrams(160 + i * 22, INK, 1))),
    line("M200,250L250,200M214,294L294,214", "#fff", 14, 0.8),
  ],
  lingzhi: (fill) => [
    brush("210,496,70 262,400,46 250,260,60", fill),
    overlaid("M256,300C150,350 14,300 20,190C26,80 150,40 256,44C362,40 486,80 492,190C498,300 362,350 256,300Z", fill),
    engraved("M90,230C70,130 180,104 256,106C332,104 442,130 422,230M170,250C140,150 372,150 342,250", 9),
  ],
  "riding-cloud": (fill) =>
    [
      [300, 170, 1.6],
      [200, 310, 2.45],
    ].map(([x, y, scale]) => cloud(x, y, scale, { colours: ["#fff", "#ffc860"], edge: fill })),
  "fire-wheel": (fill) => [
    times(8, (i) => turned(256, 256, i * 45, path("M186,106C186,36 266,36 312,0C292,46 336,76 320,116Z", fill))),
    ring(256, 256, 138, INK, 66),
    ring(256, 256, 138, fill, 46),
    centred(around(6, () => rect(-11, -124, 22, 124, fill))),
    circle(256, 256, 44, fill, stroke(INK, 10)),
  ],
  ding: (fill) => [
    mirrored(256, path("M100,30H190V130H160V66H130V130H100Z", fill), brush("150,330,76 128,420,44 112,496,52", fill)),
    overlaid("M70,160H442C442,300 400,380 256,380C112,380 70,300 70,160Z", fill),
    overlaid("M44,116H468V166H44Z", fill),
    mirrored(256, engraved("M236,290V212H130V270H196V240H166", 11)),
  ],
  censer: (fill) => [
    mirrored(256, brush("130,330,24 46,300,24 70,240,14", fill), brush("176,430,50 150,500,26", fill)),
    brush("256,250,16 220,180,34 296,110,30 246,14,2", fill),
    overlaid("M120,290H392C440,400 360,456 256,456C152,456 72,400 120,290Z", fill),
    overlaid("M104,256H408V296H104Z", fill),
    engraved("M180,366Q218,330 256,366T332,366", 10),
  ],
  "cash-coins": (fill) => [cashCoin(340, 170, fill), cashCoin(160, 230, fill), cashCoin(300, 346, fill)],
  "jade-ring": (fill) => [
    rect(244, 0, 24, 130, fill),
    ring(256, 230, 122, fill, 104),
    place(
      { x: 256, y: 230 },
      around(8, () => line("M-18,-112C-24,-146 22,-146 16,-120Q8,-108 0,-120", INK, 7, 0.6)),
    ),
    overlaid("M240,400H272L312,506H200Z", fill),
  ],
  pill: (fill) => [
    circle(256, 240, 200, fill),
    line("M120,190Q140,110 214,86", "#fff", 22, 0.75),
    cloud(226, 440, 1.9, { colours: ["#fff6d0", "#d09838"], edge: "#6a3418" }),
  ],
  "five-sided-gem": facetedGem(5),
  "six-sided-gem": facetedGem(6),
  "seven-sided-gem": facetedGem(7),
  "eight-sided-gem": facetedGem(8),

  "rearing-centipede": centipede,
  "nine-tails": (fill) =>
    times(8, (i) =>
      place(
        { x: 250, y: 310, rotate: -112 + i * 31 },
        brush("0,0,20 -14,-130,58 8,-205,88 -18,-285,0", fill, stroke(INK, 8)),
      ),
    ),
  "tree-demon": treeDemon,
  "tree-crown": (fill) => times(7, (i) => circle(256 + (i - 3) * 58, 62 + (i - 3) ** 2 * 6, 66, fill, stroke(INK, 8))),
};

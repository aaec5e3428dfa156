import { REGIONS } from "../draw/silhouettes.js";

const { above, below, column, disc } = REGIONS;

/** By the name in data/enemy.json; see `creature` for the options. */
export const MONSTER_LOOKS = {
  旋风怪: {
    shape: "tornado",
    element: "fire",
    eyes: [
      [204, 180],
      [299, 180],
    ],
  },
  树妖: {
    shape: "tree-demon",
    element: "earth",
    eyes: [
      [219, 240],
      [293, 240],
    ],
    behind: ["tree-crown", "wood"],
  },
  貔貅: {
    shape: "lion",
    element: "metal",
    eyes: [[344, 204]],
    accents: [["fire", column(0, 190)]],
    clouds: [
      [20, 130],
      [10, 215],
      [24, 300],
    ],
  },
  九尾狐: {
    shape: "fox",
    element: "snow",
    eyes: [
      [293, 153],
      [371, 153],
    ],
    behind: ["nine-tails", "blossom"],
  },
  地狱鬼: {
    shape: "spectre",
    element: "ghost",
    eyes: [
      [347, 111],
      [407, 144],
    ],
  },
  地狱熊怪: {
    shape: "bear-head",
    element: "blood",
    eyes: [[311, 204]],
    clouds: [
      [26, 110],
      [14, 185],
      [30, 260],
      [14, 335],
      [30, 410],
    ],
  },
  魔灵鼠人: { shape: "rat", element: "thunder", eyes: [[368, 69]] },
  穿甲兽: { shape: "armadillo", element: "metal", eyes: [[446, 275]], accents: [["earth", column(125, 315)]] },
  六眼恶魔: {
    shape: "gargoyle",
    element: "dark",
    eyes: [
      [228, 135],
      [287, 135],
      [90, 123],
      [425, 123],
      [204, 284],
      [311, 284],
    ],
  },
  地宫蜈蚣: {
    shape: "rearing-centipede",
    element: "blood",
    eyes: [
      [231, 120],
      [281, 120],
    ],
    accents: [["metal", above(78)]],
  },
  白熊精: {
    shape: "polar-bear",
    element: "snow",
    eyes: [
      [383, 204],
      [428, 198],
    ],
  },
  血腥蝙蝠: {
    shape: "evil-bat",
    element: "blood",
    eyes: [
      [237, 171],
      [278, 171],
    ],
  },
  火焰灵鼠: { shape: "squirrel", element: "fire", eyes: [[434, 183]] },
  怒目金刚: {
    shape: "golem-head",
    element: "metal",
    eyes: [
      [156, 296],
      [353, 296],
    ],
  },
  碎甲狼王: { shape: "werewolf", element: "ice", eyes: [[341, 84]] },
  铁棘将军: { shape: "porcupine", element: "stone", eyes: [[389, 246]], accents: [["metal", column(0, 250)]] },
  幻影蝶姬: {
    shape: "fairy",
    element: "blossom",
    eyes: [
      [204, 269],
      [263, 281],
    ],
    accents: [["ice", disc(230, 280, 92)]],
  },
  一刀鬼武: {
    shape: "samurai-helmet",
    element: "blood",
    eyes: [
      [213, 281],
      [302, 281],
    ],
    accents: [["metal", above(170)]],
  },
  万蛊蛇母: {
    shape: "medusa-head",
    element: "venom",
    eyes: [
      [228, 275],
      [287, 275],
    ],
    accents: [["dark", disc(256, 300, 75)]],
  },
  蚀骨青蛟: { shape: "sea-dragon", element: "abyss", eyes: [[368, 117]] },
  赤焰武神: {
    shape: "warlord-helmet",
    element: "fire",
    eyes: [
      [216, 290],
      [296, 290],
    ],
    accents: [["metal", above(200)]],
  },
  偷油鼠: {
    shape: "seated-mouse",
    element: "earth",
    eyes: [
      [219, 81],
      [263, 81],
    ],
    accents: [["metal", below(395)]],
  },
  莽山猪: { shape: "boar", element: "earth", eyes: [[365, 231]] },
  石壳龟: { shape: "tortoise", element: "wood", eyes: [[440, 240]], accents: [["stone", disc(195, 230, 165)]] },
  游魂: {
    shape: "ghost",
    element: "ghost",
    eyes: [
      [410, 138],
      [338, 123],
    ],
  },
  毒尾蜂: {
    shape: "wasp-sting",
    element: "metal",
    eyes: [[437, 195]],
    accents: [
      ["ice", disc(130, 130, 135)],
      ["venom", below(400)],
    ],
  },
  疾风狼: { shape: "wolf-head", element: "ice", eyes: [[296, 156]] },
  赤面山魈: { shape: "sasquatch", element: "earth", eyes: [[311, 78]], accents: [["blood", disc(305, 80, 42)]] },
  铁钳蟹: {
    shape: "crab",
    element: "fire",
    eyes: [
      [257, 249],
      [341, 243],
    ],
  },
  荒坟僵尸: { shape: "shambling-zombie", element: "abyss", eyes: [[144, 66]] },
  麻丝蛛: {
    shape: "masked-spider",
    element: "dark",
    eyes: [
      [231, 335],
      [281, 335],
    ],
  },
  雷羽鸦: { shape: "raven", element: "thunder", eyes: [[353, 60]] },
  蛮角牛魔: {
    shape: "minotaur",
    element: "blood",
    eyes: [
      [237, 150],
      [278, 150],
    ],
    accents: [["snow", above(95)]],
  },
  铜甲虫: {
    shape: "scarab-beetle",
    element: "metal",
    eyes: [
      [225, 60],
      [287, 60],
    ],
    accents: [["abyss", disc(256, 275, 118)]],
  },
  迷魂菇: {
    shape: "mushroom-gills",
    element: "snow",
    eyes: [
      [204, 299],
      [263, 299],
    ],
    accents: [["blossom", above(215)]],
  },
  吸灵蛾: {
    shape: "fly",
    element: "metal",
    eyes: [
      [231, 75],
      [284, 75],
    ],
    accents: [["snow", below(205)]],
  },
  嗜血飞蝠: { shape: "imp", element: "blood", eyes: [[299, 144]] },
  雷泽电鳗: { shape: "eel", element: "thunder", eyes: [[374, 78]] },
  守陵石像: {
    shape: "rock-golem",
    element: "stone",
    eyes: [
      [216, 114],
      [296, 114],
    ],
  },
  缠布尸王: {
    shape: "mummy-head",
    element: "earth",
    eyes: [
      [189, 240],
      [323, 240],
    ],
  },
  青面夜叉: {
    shape: "oni",
    element: "abyss",
    eyes: [
      [213, 305],
      [299, 305],
    ],
    accents: [["snow", above(130)]],
  },
  金尾蝎: {
    shape: "scorpion",
    element: "metal",
    eyes: [
      [317, 332],
      [350, 299],
    ],
    accents: [["venom", above(150)]],
  },
  遮目无常: {
    shape: "grim-reaper",
    element: "snow",
    eyes: [
      [296, 156],
      [332, 156],
    ],
    accents: [["blood", above(75)]],
  },
  不熄火蜥: {
    shape: "gecko",
    element: "fire",
    eyes: [
      [380, 60],
      [434, 93],
    ],
  },
  食人花: {
    shape: "carnivorous-plant",
    element: "wood",
    eyes: [[222, 81]],
    accents: [
      ["blossom", above(205)],
      ["earth", below(355)],
    ],
  },
  沼泽血蛭: { shape: "leeching-worm", element: "venom", eyes: [[254, 78]], accents: [["blood", disc(408, 178, 108)]] },
  金翅雕: { shape: "eagle-emblem", element: "metal", eyes: [[251, 165]] },
  断头巨魔: {
    shape: "brute",
    element: "stone",
    eyes: [
      [228, 141],
      [281, 141],
    ],
    accents: [["blood", above(190)]],
  },
  熔岩刺螺: {
    shape: "spiked-snail",
    element: "fire",
    eyes: [
      [287, 359],
      [338, 353],
    ],
  },
  琉璃水母: {
    shape: "jellyfish",
    element: "ice",
    eyes: [
      [207, 102],
      [323, 117],
    ],
    accents: [["blossom", below(230)]],
  },
  噬魂骷髅: {
    shape: "daemon-skull",
    element: "ghost",
    eyes: [
      [195, 249],
      [320, 249],
    ],
  },
  烈焰斗虎: {
    shape: "tiger-head",
    element: "fire",
    eyes: [
      [177, 228],
      [338, 228],
    ],
  },
  锈蚀甲魂: {
    shape: "brutal-helm",
    element: "earth",
    eyes: [
      [192, 311],
      [320, 311],
    ],
    accents: [["stone", above(215)]],
  },
  三首蛟: {
    shape: "hydra",
    element: "wood",
    eyes: [
      [404, 54],
      [368, 249],
      [398, 407],
    ],
    accents: [
      ["fire", above(150)],
      ["thunder", below(360)],
    ],
    clouds: [
      [14, 210],
      [8, 300],
      [20, 390],
    ],
  },
  螳螂刀客: { shape: "praying-mantis", element: "venom", eyes: [[84, 150]] },
  荆甲鳄龙: {
    shape: "horned-reptile",
    element: "wood",
    eyes: [
      [210, 323],
      [299, 323],
    ],
    accents: [["earth", above(150)]],
  },
  百宝箱怪: {
    shape: "mimic-chest",
    element: "earth",
    eyes: [
      [213, 102],
      [416, 102],
    ],
    accents: [["metal", below(335)]],
  },
  吐钱金蟾: {
    shape: "frog",
    element: "metal",
    eyes: [
      [141, 117],
      [368, 117],
    ],
  },
  悟道灵猴: {
    shape: "monkey",
    element: "earth",
    eyes: [
      [195, 222],
      [320, 222],
    ],
    accents: [["blossom", disc(256, 260, 115)]],
  },
  太古巨象: { shape: "mammoth", element: "ghost", eyes: [[386, 180]] },
  虚空触魔: {
    shape: "giant-squid",
    element: "dark",
    eyes: [
      [210, 293],
      [302, 293],
    ],
  },
  吞兵饕餮: {
    shape: "fish-monster",
    element: "abyss",
    eyes: [
      [201, 281],
      [308, 281],
    ],
    accents: [["metal", below(320)]],
  },
  双面镜魔: {
    shape: "devil-mask",
    element: "snow",
    eyes: [
      [204, 260],
      [308, 260],
    ],
    accents: [["dark", column(256, 512)]],
  },
  蚩尤残魂: {
    shape: "diablo-skull",
    element: "blood",
    eyes: [
      [198, 195],
      [314, 195],
    ],
    accents: [
      ["metal", column(0, 125)],
      ["metal", column(387, 512)],
    ],
  },
  蜃龙: { shape: "sea-serpent", element: "ice", eyes: [[311, 114]] },
  绝影穷奇: { shape: "griffin-symbol", element: "dark", eyes: [[323, 51]], accents: [["blood", disc(110, 130, 135)]] },
  瘟疫之主: {
    shape: "gooey-daemon",
    element: "venom",
    eyes: [
      [183, 150],
      [332, 150],
    ],
    accents: [["dark", below(330)]],
  },
  冥河摆渡人: {
    shape: "cowled",
    element: "ghost",
    eyes: [
      [201, 254],
      [311, 254],
    ],
    accents: [["abyss", disc(256, 270, 118)]],
  },
  九霄雷龙: { shape: "spiked-dragon-head", element: "thunder", eyes: [[323, 180]] },
  混沌之主: {
    shape: "tentacles-skull",
    element: "dark",
    eyes: [
      [213, 126],
      [299, 126],
    ],
    accents: [["fire", below(290)]],
  },
};

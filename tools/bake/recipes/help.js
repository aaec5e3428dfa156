// The pages shown while a help button is held. Each topic is an icon, a heading and two lines of up to 22 characters.
import { plaque } from "../draw/controls.js";
import { emblem } from "../draw/silhouettes.js";
import { SUBJECTS } from "../draw/subjects.js";
import { divider, goldCloud, medallion, panel } from "../draw/surfaces.js";
import { mirrored, place } from "../draw/svg.js";
import { text, title } from "../draw/text.js";
import { sprite } from "../pipeline/picture.js";

const PAGES = {
  pet: {
    heading: "魔物说明",
    topics: [
      ["pet", "捕获", "带上有捕获能力的装备挑战普通难度，", "兽栏有空位时，便有机会收服魔物。"],
      ["bag", "寻宝", "当前显示的魔物随你出战，可能拾得装备，", "回到此处便会交给你。"],
      ["heart", "喂养", "给予装备会改变信赖、好感、从属与感恩，", "四项越高，寻得的装备越好。"],
      ["warehouse", "兽栏", "可用元宝扩充，最多五个。", "给出的装备与放生的魔物都无法找回。"],
    ],
  },
  acupoints: {
    heading: "穴位说明",
    topics: [
      ["swords", "挑战", "灵台每次开放三处穴位，挑战可得对应灵丹。", "每日三次，用完可花30元宝再战一次。"],
      ["clock", "刷新", "每日首次刷新灵台免费，", "第二次50元宝，此后每次多30元宝。"],
      ["acupoints", "升级", "消耗灵丹提升穴位，六处穴位分别增加", "生命、伤害、命中、闪避、速度与护甲。"],
      ["cauldron", "转换", "用不上的灵丹可以转换为另一种，", "每颗花费5元宝。"],
    ],
  },
  cultivation: {
    heading: "修炼说明",
    topics: [
      ["meditation", "修炼", "开始修炼后，修为随时间不断增长，", "离开此处也不会中断。"],
      ["clock", "时限", "每日最多修炼四个小时，", "可以随时停止，稍后继续。"],
      ["speed", "加速", "普通修炼免费，双倍修炼需70元宝，", "四倍修炼需128元宝，VIP3以上开启。"],
      ["crown", "境界", "修为足够即可提升境界，", "所得属性在每场战斗中永久生效。"],
    ],
  },
};

const TOPIC_HEIGHT = 126;

const topic = ([subject, heading, ...lines], index) =>
  place(
    { y: -160 + index * TOPIC_HEIGHT },
    index > 0 && place({ y: -TOPIC_HEIGHT / 2, opacity: 0.5 }, divider(560)),
    place({ x: -252 }, medallion(36), emblem(0, 0, 48, SUBJECTS[subject])),
    title(-196, -34, 32, heading, { anchor: "start" }),
    lines.map((words, row) =>
      text(-196, 3 + row * 31, 23, words, { anchor: "start", fill: "#e4eef8", outlineWidth: 0 }),
    ),
  );

const page = ({ heading, topics }) => [
  place({ y: 18 }, panel(650, 574)),
  place({ y: -268 }, mirrored(0, goldCloud(168, 12, 0.55)), plaque(320, 84, "ink"), title(0, -2, 44, heading)),
  topics.map(topic),
];

export default () =>
  Object.entries(PAGES).map(([name, content]) => sprite(`ui/help/${name}.png`, 660, 620, page(content)));

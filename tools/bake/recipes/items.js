// The icons of equipment, consumables and the shop's coins.
import { rays, star } from "../draw/motifs.js";
import { MATERIALS } from "../draw/palette.js";
import { emblem } from "../draw/silhouettes.js";
import { place } from "../draw/svg.js";
import { text } from "../draw/text.js";
import { picture } from "../pipeline/picture.js";
import { COINS_LOOK, ITEM_LOOKS } from "../subjects/items.js";
import { lookOf, tableRows } from "../subjects/tables.js";

const SIDE = 84;
const MIDDLE = SIDE / 2;
const EMBLEM_SIZE = 70;

/** The tier from which an icon has each splendour, so that a fine drop stands out in a full bag. */
const FROM_TIER = { halo: 4, glint: 5, twinGlints: 6, rays: 7 };

export function itemIcon(path, look, tier = 1) {
  const [light, body] = MATERIALS[look.material];
  return picture(
    path,
    SIDE,
    SIDE,
    tier >= FROM_TIER.rays && place({ x: MIDDLE, y: MIDDLE }, rays(12, MIDDLE, light, 1.6)),
    emblem(MIDDLE, MIDDLE, EMBLEM_SIZE, { ...look, halo: tier >= FROM_TIER.halo ? body : undefined }),
    look.glyph && text(MIDDLE, MIDDLE - 4, 28, look.glyph, { outlineWidth: 3 }),
    tier >= FROM_TIER.glint && star(14, 15, 0.75),
    tier >= FROM_TIER.twinGlints && [star(72, 66, 0.6, light), star(24, 8, 0.35, light)],
  );
}

const icon = (file, look, tier) => itemIcon(`image/icon/${file}`, look, tier);

export default () => [
  ...tableRows("equip").map((row) => icon(`${row.image}.png`, lookOf(ITEM_LOOKS, row), row.rank)),
  ...tableRows("item").map((row) => icon(row.icon, lookOf(ITEM_LOOKS, row))),
  icon("1.png", COINS_LOOK),
];

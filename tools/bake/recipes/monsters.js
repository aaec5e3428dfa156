import { creature } from "../draw/creature.js";
import { picture } from "../pipeline/picture.js";
import { MONSTER_LOOKS } from "../subjects/monsters.js";
import { lookOf, tableRows } from "../subjects/tables.js";

const SIDE = 340;
const BOSS_SIZE = 250;

/** Monsters grow with their tier, and none is as large as a boss. */
const bodySize = (row) => (row.boss ? BOSS_SIZE : 194 + 8 * row.rank);

function portrait(row) {
  const look = { ...lookOf(MONSTER_LOOKS, row), boss: row.boss > 0, lastBoss: row.lastboss > 0 };
  return picture(`image/monster/${row.image}.png`, SIDE, SIDE, creature(SIDE / 2, SIDE / 2, bodySize(row), look));
}

export default () => tableRows("enemy").map(portrait);

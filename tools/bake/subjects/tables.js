import fs from "node:fs";
import path from "node:path";
import { PROJECT_DIR } from "../pipeline/files.js";

/** The rows of data/<name>.json. */
export const tableRows = (name) => JSON.parse(fs.readFileSync(path.join(PROJECT_DIR, "data", `${name}.json`), "utf8"));

export function lookOf(looks, row) {
  if (!Object.hasOwn(looks, row.name)) throw new Error(`Row ${row.id}, ${row.name}, has no look in subjects/`);
  return looks[row.name];
}

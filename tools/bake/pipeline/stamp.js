// Drawing every picture just to learn that none has changed takes over a second, and every build asks. So a complete
// bake leaves a stamp of the files it was made from, and the next one stops early if it finds the same.
import { createHash } from "node:crypto";
import fs from "node:fs";
import { join } from "node:path";
import { ASSETS_DIR, listFiles, PROJECT_DIR, TOOL_DIR } from "./files.js";

const STAMP_FILE = ".stamp";
const SOURCE_DIRS = [TOOL_DIR, ASSETS_DIR, join(PROJECT_DIR, "data")];

export function stampOfSources(dirs = SOURCE_DIRS) {
  const hash = createHash("sha1");
  for (const file of dirs.flatMap((dir) => listFiles(dir).map((name) => join(dir, name)))) {
    const { size, mtimeMs } = fs.statSync(file);
    hash.update(`${file} ${size} ${mtimeMs}\n`);
  }
  return hash.digest("hex");
}

/** Adds the names of the files present, so that one deleted from the output is noticed too. */
const stampText = (outDir, stamp) => [stamp, ...listFiles(outDir).filter((file) => file !== STAMP_FILE)].join("\n");

export function hasStamp(outDir, stamp) {
  const file = join(outDir, STAMP_FILE);
  return fs.existsSync(file) && fs.readFileSync(file, "utf8") === stampText(outDir, stamp);
}

export const removeStamp = (outDir) => fs.rmSync(join(outDir, STAMP_FILE), { force: true });

export const leaveStamp = (outDir, stamp) => fs.writeFileSync(join(outDir, STAMP_FILE), stampText(outDir, stamp));

import { randomUUID } from "node:crypto";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

export const TOOL_DIR = fileURLToPath(new URL("..", import.meta.url));
export const PROJECT_DIR = path.resolve(TOOL_DIR, "../..");
export const ASSETS_DIR = path.join(PROJECT_DIR, "assets");

const NATURAL_ORDER = new Intl.Collator("en", { numeric: true }).compare;

/** Every file below `dir`, relative to it, in natural order and without installed packages; none if it is missing. */
export function listFiles(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs
    .readdirSync(dir, { withFileTypes: true })
    .filter((entry) => entry.name !== "node_modules")
    .flatMap((entry) =>
      entry.isDirectory() ? listFiles(path.join(dir, entry.name)).map((file) => `${entry.name}/${file}`) : entry.name,
    )
    .sort(NATURAL_ORDER);
}

/** Lets `write` fill a temporary file, then renames it, so that no reader ever sees half of `file`. */
export function replaceFile(file, write) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  const temporary = `${file}.${randomUUID()}.tmp`;
  try {
    write(temporary);
    fs.renameSync(temporary, file);
  } finally {
    fs.rmSync(temporary, { force: true });
  }
}

// Whatever a layout or the code names outright must be in the baked folder, which TOVRANE_RES_DIR gives.
import assert from "node:assert/strict";
import fs from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { listFiles, PROJECT_DIR } from "../../tools/bake/pipeline/files.js";

const RES_DIR = process.env.TOVRANE_RES_DIR;
const SEARCH_FOLDERS = ["", "ccs/"];

/** A whole file name: not a piece such as "-big.png", nor a template with "{}" or "$word" in it. */
const FILE_NAME = /^\w[\w/-]*\.(png|jpg|plist|csb|ttf|mp3|wav|[fv]sh)$/;
/** The code names a sheet's two files by their common stem. */
const SHEET_STEM = /^(effects|image\/skill)\/\w+$/;
/** Without a folder or a frame's number, a picture's name in the code is only the tail of a path. */
const PATH_TAIL = /^[^/]*\D\.(png|jpg)$/;

const baked = new Set(listFiles(RES_DIR));
const frames = new Set(
  [...baked]
    .filter((file) => file.endsWith(".plist"))
    .flatMap((file) => fs.readFileSync(join(RES_DIR, file), "utf8").match(/(?<=<key>)[^<]+\.png/g)),
);

const exists = (name) => frames.has(name) || SEARCH_FOLDERS.some((folder) => baked.has(folder + name));

/** Fails with the place of every absent resource; `resourcesIn(quoted)` lists those that a quoted text names. */
function expectAllBaked(folder, extension, resourcesIn) {
  const missing = [];
  let named = 0;
  for (const file of listFiles(join(PROJECT_DIR, folder)).filter((name) => extension.test(name))) {
    const lines = fs.readFileSync(join(PROJECT_DIR, folder, file), "utf8").split("\n");
    for (const [index, line] of lines.entries()) {
      if (line.trimStart().startsWith("//")) continue;
      const names = [...line.matchAll(/"((?:[^"\\]|\\.)*)"/g)].flatMap(([, quoted]) => resourcesIn(quoted));
      named += names.length;
      missing.push(...names.filter((name) => !exists(name)).map((name) => `${folder}/${file}:${index + 1}: ${name}`));
    }
  }
  assert.ok(named > 0, `Nothing in ${folder} names a resource`);
  assert.ok(missing.length === 0, `Not baked:\n${missing.join("\n")}`);
}

test("every resource that a layout names is baked", () => {
  expectAllBaked("assets/layouts", /\.xml$/, (value) => (FILE_NAME.test(value) ? [value] : []));
});

test("every resource that the code names is baked", () => {
  expectAllBaked("src", /\.(cpp|h)$/, (literal) => {
    if (SHEET_STEM.test(literal)) return [`${literal}.plist`, `${literal}.png`];
    const name = literal.replace("%d", "1"); // A pattern of frames stands for its first.
    return FILE_NAME.test(name) && !PATH_TAIL.test(name) ? [name] : [];
  });
});

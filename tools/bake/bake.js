#!/usr/bin/env node
// Builds the game's resource folder from the recipes, redoing only what changed.
import os from "node:os";
import { parseArgs } from "node:util";
import { bake } from "./pipeline/bake.js";
import { loadRecipes } from "./pipeline/recipes.js";
import { hasStamp, leaveStamp, removeStamp, stampOfSources } from "./pipeline/stamp.js";

const USAGE = "usage: bake.js --out DIR --cache DIR [--only PATTERN] [--jobs N]";

async function main() {
  const text = { type: "string" };
  const { values: options } = parseArgs({ options: { out: text, cache: text, only: text, jobs: text } });
  const workers = Number(options.jobs ?? os.cpus().length);
  if (!options.out || !options.cache || !(workers >= 1)) throw new Error(USAGE);

  const stamp = stampOfSources();
  if (hasStamp(options.out, stamp)) return;
  removeStamp(options.out);

  const failures = await bake(await loadRecipes(), {
    outDir: options.out,
    cacheDir: options.cache,
    only: options.only && new RegExp(options.only),
    workers,
    log: process.stdout,
  });
  for (const { path, error } of failures) console.error(`Could not bake ${path}: ${error.message}`);
  if (failures.length > 0) process.exitCode = 1;
  else if (!options.only) leaveStamp(options.out, stamp);
}

await main();

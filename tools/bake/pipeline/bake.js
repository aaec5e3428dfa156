import fs from "node:fs";
import { join } from "node:path";
import { Cache } from "./cache.js";
import { replaceFile } from "./files.js";
import { progressMeter } from "./progress.js";

/** Records the key of each file that was put in the output folder. Files it does not list are never removed. */
const MANIFEST = ".baked.json";

function readManifest(outDir) {
  const file = join(outDir, MANIFEST);
  return fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, "utf8")) : {};
}

function writeManifest(outDir, manifest) {
  replaceFile(join(outDir, MANIFEST), (file) => fs.writeFileSync(file, JSON.stringify(manifest)));
}

function distinctPaths(jobs) {
  const paths = new Set();
  for (const { path } of jobs) {
    if (paths.has(path)) throw new Error(`Two recipes make ${path}`);
    paths.add(path);
  }
  return paths;
}

async function forEachInParallel(items, workers, action) {
  const queue = items.values();
  const work = async () => {
    for (const item of queue) await action(item);
  };
  await Promise.all(Array.from({ length: workers }, work));
}

/**
 * Brings `outDir` up to date with `jobs` (with `only`, just the paths it matches) and removes what no job makes any
 * more. A job that fails does not stop the others; the failures are returned as `{ path, error }`.
 */
export async function bake(jobs, { outDir, cacheDir, only, workers, log }) {
  const wanted = distinctPaths(jobs);
  const manifest = readManifest(outDir);
  for (const path of Object.keys(manifest).filter((path) => !wanted.has(path))) {
    fs.rmSync(join(outDir, path), { force: true });
    delete manifest[path];
  }

  const isCurrent = ({ path, key }) => manifest[path] === key && fs.existsSync(join(outDir, path));
  const due = jobs.filter((job) => (!only || only.test(job.path)) && !isCurrent(job));
  // Forget the old keys first: an interrupted bake must not leave a new file recorded as the old one.
  for (const { path } of due) manifest[path] = null;
  writeManifest(outDir, manifest);

  const cache = new Cache(cacheDir);
  const advance = progressMeter(log, due.length);
  const failures = [];
  await forEachInParallel(due, workers, async ({ path, key, obtain }) => {
    try {
      const finished = await obtain(cache);
      replaceFile(join(outDir, path), (file) => fs.copyFileSync(finished, file));
      manifest[path] = key;
    } catch (error) {
      failures.push({ path, error });
    }
    advance(path);
  });
  writeManifest(outDir, manifest);
  return failures;
}

import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { bake } from "../pipeline/bake.js";
import { listFiles } from "../pipeline/files.js";
import { commands, textFile } from "../pipeline/jobs.js";
import { hasStamp, leaveStamp, stampOfSources } from "../pipeline/stamp.js";

/** A throwaway folder, and a job that leaves one mark in a tally each time it really runs. */
function kitchen(context) {
  const dir = fs.mkdtempSync(join(os.tmpdir(), "tovrane-bake-"));
  context.after(() => fs.rmSync(dir, { recursive: true }));
  const outDir = join(dir, "res");
  const tally = join(dir, "tally");
  const steps = [["sh", "-c", `cp in out && printf x >> '${tally}'`]];
  return {
    dir,
    outDir,
    bake: (...jobs) => bake(jobs, { outDir, cacheDir: join(dir, "cache"), workers: 2, log: { write() {} } }),
    counted: (path, content) => commands(path, { files: { in: content }, steps, result: "out" }),
    runs: () => fs.readFileSync(tally, "utf8").length,
    read: (path) => fs.readFileSync(join(outDir, path), "utf8"),
  };
}

test("work is redone only for content the cache has never seen", async (context) => {
  const { bake, counted, runs, read, outDir } = kitchen(context);
  await bake(counted("a", "first"));
  await bake(counted("a", "second"));
  assert.equal(read("a"), "second");
  await bake(counted("a", "first"));
  assert.equal(read("a"), "first");
  fs.rmSync(join(outDir, "a"));
  await bake(counted("a", "first"));
  assert.equal(read("a"), "first");
  assert.equal(runs(), 2);
});

test("files that no recipe makes any more go, and foreign files stay", async (context) => {
  const { bake, outDir } = kitchen(context);
  await bake(textFile("kept", "1"), textFile("deep/dropped", "2"));
  fs.writeFileSync(join(outDir, "foreign"), "");
  await bake(textFile("kept", "1"));
  assert.deepEqual(listFiles(outDir), [".baked.json", "foreign", "kept"]);
});

test("a failing job is reported on every run and does not hold up the others", async (context) => {
  const { bake, read } = kitchen(context);
  const broken = commands("broken", { steps: [["sh", "-c", "touch out; exit 1"]], result: "out" });
  for (const content of ["first", "second"]) {
    const [failure] = await bake(broken, textFile("sound", content));
    assert.equal(failure.path, "broken");
    assert.equal(read("sound"), content);
  }
});

test("two recipes may not claim one path", async (context) => {
  await assert.rejects(kitchen(context).bake(textFile("a", "1"), textFile("a", "2")), /Two recipes make a/);
});

test("the stamp of a finished bake lapses when a source changes or an output is lost", async (context) => {
  const { bake, dir, outDir } = kitchen(context);
  const sources = join(dir, "sources");
  const isFresh = () => hasStamp(outDir, stampOfSources([sources]));
  fs.mkdirSync(sources);
  await bake(textFile("a", "1"));
  const changes = [
    () => fs.writeFileSync(join(sources, "layout"), "new"),
    () => fs.writeFileSync(join(sources, "layout"), "edited"),
    () => fs.rmSync(join(outDir, "a")),
  ];
  for (const change of changes) {
    leaveStamp(outDir, stampOfSources([sources]));
    assert.ok(isFresh());
    change();
    assert.ok(!isFresh(), `${change}`);
  }
});

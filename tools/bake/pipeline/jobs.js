// A job makes one file of the resource folder. It has the file's `path`, a `key` that changes whenever the file
// would, and `obtain(cache)`, which gives the name of a finished file to copy there.
import { createHash } from "node:crypto";
import fs from "node:fs";

const digest = (content) => createHash("sha1").update(content).digest("hex");

const sourceDigests = new Map();

function sourceDigest(file) {
  if (!sourceDigests.has(file)) sourceDigests.set(file, digest(fs.readFileSync(file)));
  return sourceDigests.get(file);
}

/** The file `source` as it stands. */
export function copy(path, source) {
  const { size, mtimeMs } = fs.statSync(source);
  return { path, key: digest(`${source} ${size} ${mtimeMs}`), obtain: async () => source };
}

/**
 * A file made by external programs in an empty folder.
 * @param {Object<string, string>} [work.files] texts to write there first, by file name
 * @param {Object<string, string>} [work.sources] existing files to link there, by file name
 * @param {Array<Array<string|number>>} [work.steps] the commands, each a program and its arguments; no shell
 * @param {string} work.result the name of the file they leave behind
 */
export function commands(path, { files = {}, sources = {}, steps = [], result }) {
  const linked = Object.entries(sources).map(([name, file]) => [name, sourceDigest(file)]);
  const key = digest([JSON.stringify([linked, steps, result]), ...Object.entries(files).flat()].join("\0"));
  return { path, key, obtain: (cache) => cache.obtain(key, { files, sources, steps, result }) };
}

export const textFile = (path, content) => commands(path, { files: { "text.txt": content }, result: "text.txt" });

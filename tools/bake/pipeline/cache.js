import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { installFonts } from "./fonts.js";

const execute = promisify(execFile);

/** Finished files, named by the digest of everything that went into them. Several bakes may share one cache. */
export class Cache {
  #dir;

  constructor(dir) {
    fs.mkdirSync(dir, { recursive: true });
    this.#dir = fs.realpathSync(dir);
  }

  /** The cached result of `work` (see `commands` in jobs.js), which is carried out only if it is not there yet. */
  async obtain(key, work) {
    const cached = path.join(this.#dir, key + path.extname(work.result));
    if (fs.existsSync(cached)) return cached;

    const scratch = fs.mkdtempSync(path.join(this.#dir, "scratch-"));
    try {
      await this.#carryOut(work, scratch);
      fs.renameSync(path.join(scratch, work.result), cached);
    } finally {
      fs.rmSync(scratch, { recursive: true, force: true });
    }
    return cached;
  }

  async #carryOut({ files, sources, steps }, cwd) {
    for (const [name, content] of Object.entries(files)) fs.writeFileSync(path.join(cwd, name), content);
    for (const [name, source] of Object.entries(sources)) fs.symlinkSync(source, path.join(cwd, name));
    const env = { ...process.env, ...installFonts(path.join(this.#dir, "fonts")) };
    for (const [program, ...args] of steps) await execute(program, args.map(String), { cwd, env });
  }
}

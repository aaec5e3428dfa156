// usage: level.js INPUT OUTPUT MEASURE DECIBELS
// Brings a sound to a loudness by one of sox's measures, or as near as it can come without clipping.
import { spawnSync } from "node:child_process";

/** MP3 coding overshoots peaks a little. */
const PEAK_CEILING_DB = -2;

function sox(...args) {
  const { status, stderr } = spawnSync("sox", ["-R", ...args], { encoding: "utf8" });
  if (status !== 0) throw new Error(`sox failed: ${stderr}`);
  return stderr;
}

const [input, output, measure, target] = process.argv.slice(2);
// sox leaves the start of a file out of its windowed measures, and a blow is over by then.
const stats = sox(input, "-n", "pad", "0.3", "stats");
const decibels = (name) => Number(stats.match(new RegExp(`^${name} dB +(\\S+)`, "m"))[1]);
const gain = Math.min(Number(target) - decibels(measure), PEAK_CEILING_DB - decibels("Pk lev"));
sox(input, "-b", "16", output, "gain", `${gain}`);

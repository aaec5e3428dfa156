// The music, played from the scores in assets/scores, and the synthesised effects.
import fs from "node:fs";
import path from "node:path";
import { ASSETS_DIR, listFiles, TOOL_DIR } from "../pipeline/files.js";
import { commands } from "../pipeline/jobs.js";
import { EFFECTS } from "../sound/effects.js";

const SCORES_DIR = path.join(ASSETS_DIR, "scores");
const SOUNDFONT = process.env.TOVRANE_SOUNDFONT ?? "/usr/share/sounds/sf2/TimGM6mb.sf2";
const RATE = 44100;

/** Music is levelled by its average, an effect by its loudest twentieth of a second. */
const MUSIC = { measure: "RMS lev", decibels: -21, kilobits: 128 };
const EFFECT = { measure: "RMS Pk", decibels: -17, kilobits: 96 };

/** Levels and encodes the "mix.wav" that `steps` leave. */
function mastered(file, { measure, decibels, kilobits }, steps, sources = {}) {
  return commands(file, {
    sources: { ...sources, "level.js": path.join(TOOL_DIR, "pipeline/level.js") },
    steps: [
      ...steps,
      ["node", "level.js", "mix.wav", "level.wav", measure, decibels],
      ["lame", "--quiet", "-b", kilobits, "--resample", RATE / 1000, "level.wav", "sound.mp3"],
    ],
    result: "sound.mp3",
  });
}

/** A score is in 4/4, and each voice is one repeated section. */
function loopSamples(score) {
  const bars = score.match(/\|:([^]*?):\|/)[1].split("|").length;
  const quartersPerMinute = Number(score.match(/^Q:1\/4=(\d+)/m)[1]);
  return Math.round(((bars * 4 * 60) / quartersPerMinute) * RATE);
}

/** The track is the score's second pass, which begins under the echo of its own ending and so loops without a gap. */
function track(file) {
  const score = path.join(SCORES_DIR, file);
  const loop = `${loopSamples(fs.readFileSync(score, "utf8"))}s`;
  const declick = ["fade", "t", 0.002, loop, 0.002];
  const steps = [
    ["abc2midi", "score.abc", "-o", "score.mid"],
    ["fluidsynth", "-ni", "-q", "-g", 0.4, "-r", RATE, "-O", "float", "-F", "twice.wav", "bank.sf2", "score.mid"],
    ["sox", "twice.wav", "mix.wav", "highpass", 35, "trim", loop, loop, ...declick],
  ];
  return mastered(`music/bgm/${path.parse(file).name}.mp3`, MUSIC, steps, {
    "score.abc": score,
    "bank.sf2": SOUNDFONT,
  });
}

function effect([key, parts]) {
  const layers = parts.flat();
  const files = layers.map((_, i) => `layer${i}.wav`);
  const room = ["pad", 0, 0.3, "reverb", 25, 60, 40];
  const trimTail = ["norm", -3, "reverse", "silence", 1, 0.002, "-60d", "reverse"];
  return mastered(`music/sound/${key}.mp3`, EFFECT, [
    ...layers.map((chain, i) => ["sox", "-R", "-r", RATE, "-n", files[i], ...chain]),
    ["sox", ...(files.length > 1 ? ["-m"] : []), ...files, "mix.wav", ...room, ...trimTail],
  ]);
}

export default () => [...listFiles(SCORES_DIR).map(track), ...Object.entries(EFFECTS).map(effect)];

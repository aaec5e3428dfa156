import { chimes, clang, hiss, laugh, mew, thud, tone, whoosh } from "./layers.js";

const bubble = (pitch, at) => tone("sine", `${pitch}/${pitch * 2.4}`, 0.09, { at, attack: 0.01, decay: "q" });

/** The layers of each effect, by the key that the game plays it under. Chimes keep to the music's pentatonic scale. */
export const EFFECTS = {
  // The screens.
  button: [tone("sine", "900/760", 0.16), tone("sine", 2100, 0.07, { gain: -8 }), hiss(3000, 0.03, { gain: -6 })],
  God_sword1: [clang(660, 1.3), hiss(4000, 0.08), chimes([1320, 1760, 1976, 2637], 0.07, 1.1, { at: 0.1, gain: -4 })], // success
  katana1: [whoosh([3000, 5000, 7500], 0.2), clang(2300, 0.6, { at: 0.1, gain: -8 })], // a blade drawn: an item chosen
  sword_attack2: [clang(1150, 0.35, { gain: -4 }), hiss(2500, 0.08), thud("240/130", 0.09, { gain: -5 })], // an item put on or down

  // Rewards.
  reflection: [chimes([1568, 2093, 2637, 3136], 0.055, 0.8)], // an item found
  Surprise: [chimes([523, 659, 784, 1047], 0.075, 0.7), chimes([784, 1047, 1319], 0, 1.3, { at: 0.32, gain: -3 })], // a level gained
  powerup05: [
    tone("sine", "440/880", 0.45, { attack: 0.12, decay: "h", gain: -6, colour: "tremolo 18 40" }),
    chimes([880, 1175, 1319], 0.09, 0.6, { at: 0.12, gain: -4 }),
  ], // healing

  // Blows.
  swing1: [whoosh([700, 1500, 2600, 1200], 0.28)], // a dodge
  damage6: [thud("190/60", 0.2), hiss(700, 0.22, { gain: 10 })], // the hero is hit
  damage7: [thud("280/90", 0.12, { gain: -3 }), hiss(3200, 0.24, { gain: 4 }), hiss(1300, 0.14, { gain: 6 })], // a monster is hit
  destruction01: [
    thud("150/38", 0.5),
    hiss(450, 0.9, { gain: 14 }),
    hiss(2600, 0.4, { gain: 5 }),
    clang(410, 0.6, { gain: -10 }),
  ], // a critical hit
  katana_cut1: [clang(1480, 0.6), hiss(5200, 0.1, { gain: 4 })], // a block, or damage thrown back

  // Afflictions.
  limp: [bubble(260, 0), bubble(390, 0.08), bubble(220, 0.19), bubble(330, 0.26), bubble(180, 0.37)], // poison
  flinging: [
    thud("420/200", 0.1),
    tone("sine", "1700/1100", 0.6, { at: 0.05, gain: -4, decay: "q", colour: "tremolo 11 95" }),
  ], // stun
  beam02: [tone("sawtooth", "1900:320", 0.35, { decay: "q", colour: "tremolo 55 100 lowpass 5000" }), hiss(6000, 0.3)], // paralysis
  kick1: [thud("170/70", 0.12), hiss(1900, 0.4, { at: 0.02, attack: 0.03, decay: "h" })], // blindness: sand in the eyes
  powerdown04: [tone("triangle", "620:130", 0.55, { decay: "q", colour: "tremolo 13 60" })], // slowness, or a broken stat
  devil_laughing3: [laugh([140, 128, 116, 102], 0.17)], // fear

  // A pet, when it is touched.
  poyo: [
    tone("sine", "230/760", 0.13, { decay: "q" }),
    tone("sine", "700/380", 0.26, { at: 0.1, attack: 0.02, decay: "h", colour: "tremolo 24 55" }),
  ],
  cat_like1a: [mew(620, 0.5, 400, 650)],
  cat_like2a: [mew(840, 0.3, 350, 250)],
  cat_like3a: [mew(470, 0.75, 550, 800)],
  cat_like4a: [mew(720, 0.24, 300, 200), mew(800, 0.36, 400, 600, 0.27)],
};

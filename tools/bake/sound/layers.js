// An effect is a mix of layers, and a layer is a chain of sox effects that starts with a synthesiser.
// Times are seconds, pitches hertz and gains decibels. A pitch "from/to" glides evenly through the octaves, but
// falling that way sox turns any wave except a sine into a constant; "from:to" glides linearly and is safe.

/** Headroom for filters and for the mix; the finished effect is levelled afterwards. */
const HEADROOM = -18;

function layer(source, seconds, { at = 0, gain = 0, attack = 0.002, decay = "l", colour = "" } = {}) {
  const release = (seconds - attack - 0.001).toFixed(3);
  const envelope = `fade q ${attack} fade ${decay} 0 ${seconds} ${release}`;
  return `synth ${seconds} ${source} gain ${HEADROOM} ${colour} ${envelope} gain ${gain} pad ${at}`.split(/ +/);
}

/** `decay` is a sox fade shape: "l" dies away like something struck, "q" holds and then falls. */
export const tone = (wave, pitch, seconds, options) => [layer(`${wave} ${pitch}`, seconds, options)];

/** Noise in a band around `centre`. */
export const hiss = (centre, seconds, options) => [
  layer("whitenoise", seconds, { ...options, colour: `bandpass ${centre} 1.2q` }),
];

export const thud = (pitch, seconds, options) => tone("sine", pitch, seconds, { decay: "p", ...options });

/** Air cut by a blade: bands of noise that swell one after another. */
export const whoosh = (centres, seconds, { at = 0, gain = 0 } = {}) =>
  centres.flatMap((centre, i) =>
    hiss(centre, seconds / 2, { at: at + (i * seconds) / 2 / centres.length, gain, attack: seconds / 5, decay: "h" }),
  );

/** The overtones of a free bar, which are what make a sound metallic. */
const BAR_PARTIALS = [1, 1.47, 2.09, 2.76, 3.93];

export const clang = (pitch, seconds, { at = 0, gain = 0 } = {}) =>
  BAR_PARTIALS.flatMap((ratio, i) =>
    tone("sine", Math.round(pitch * ratio), seconds / (1 + i / 4), { at, gain: gain - 2 * i }),
  );

/** Small bells struck `gap` apart. */
export const chimes = (pitches, gap, seconds, { at = 0, gain = 0 } = {}) =>
  pitches.flatMap((pitch, i) => [
    ...tone("sine", pitch, seconds, { at: at + i * gap, gain }),
    ...tone("sine", pitch * 3, seconds / 2, { at: at + i * gap, gain: gain - 12 }),
  ]);

const formants = (...centres) => centres.map((centre) => `equalizer ${centre} 3q 12`).join(" ");

/** A small creature's cry: up by `rise` cents on a bright vowel, down by `fall` on a dark one. */
export function mew(pitch, seconds, rise, fall, at = 0) {
  const contour = `bend 0,${rise},${seconds * 0.3} 0.01,${-fall},${seconds * 0.6} gain -12`;
  const vowel = (attack, decay, colour) =>
    tone("sawtooth", pitch, seconds, { at, attack, decay, colour: `${contour} ${colour}` });
  return [
    ...vowel(seconds * 0.12, "h", `${formants(1100, 2900)} lowpass 4500`),
    ...vowel(seconds * 0.6, "q", `${formants(900, 1400)} lowpass 1900`),
  ];
}

/** One "ha" of a deep voice for each pitch. */
export const laugh = (pitches, gap) =>
  pitches.flatMap((pitch, i) => {
    const seconds = i === pitches.length - 1 ? gap * 2.5 : gap * 0.8;
    const voice = {
      at: i * gap + 0.03,
      attack: 0.02,
      decay: "q",
      colour: `gain -9 ${formants(680, 1100)} lowpass 2600`,
    };
    return [
      ...hiss(1200, 0.07, { at: i * gap, gain: -8, attack: 0.02, decay: "q" }),
      ...tone("sawtooth", `${pitch}:${pitch * 0.8}`, seconds, voice),
    ];
  });

/** A repeatable source of reals in [0, 1): a drawing must come out the same every time, or it would be baked anew. */
export function seededRandom(seed) {
  let state = seed;
  return () => {
    state = (state * 1664525 + 1013904223) % 2 ** 32;
    return state / 2 ** 32;
  };
}

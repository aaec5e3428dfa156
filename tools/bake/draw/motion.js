// Building blocks of animation frames. A `phase` runs from 0 to 1 over the animation. Nothing here uses a filter,
// since a filter costs as much as the whole sheet for every frame that has one.
import { brush } from "./brush.js";
import { glow, star } from "./motifs.js";
import { seededRandom } from "./random.js";
import { around, group, place, ring, times } from "./svg.js";

export const TURN = 2 * Math.PI;

export const easeOut = (t) => 1 - (1 - t) ** 3;

/** How far `phase` is through the part from `start` to `end`, held at 0 before it and at 1 after it. */
export const during = (phase, start, end) => Math.min(1, Math.max(0, (phase - start) / (end - start)));

/** Rises from 0 to 1 and falls back. */
export const swell = (t) => Math.sin(Math.PI * t);

/** The point at `radius` from the origin, `turns` of a full circle clockwise from the right. */
export const polar = (radius, turns) => [radius * Math.cos(turns * TURN), radius * Math.sin(turns * TURN)];

export const faded = (opacity, ...drawing) => opacity > 0.01 && group({ opacity }, drawing);

/**
 * `count` particles, evenly staggered so that the stream loops. `draw(age, a, b)` gets the particle's age from 0 to 1
 * and two random numbers that stay with it.
 */
export function stream(phase, { count, seed }, draw) {
  const random = seededRandom(seed * 7919);
  return times(count, (index) => draw((phase + index / count) % 1, random(), random()));
}

export const glint = (x, y, size, colour) => size > 0.02 && [glow(x, y, size * 14, colour, 0.9), star(x, y, size)];

/** A stroke of light: a white core in a coloured haze. */
export function lightStroke(points, colour) {
  const widened = (factor) => points.map(([x, y, width]) => [x, y, width * factor]);
  return [
    brush(widened(2.6), colour, { fillOpacity: 0.16 }),
    brush(widened(1.7), colour, { fillOpacity: 0.35 }),
    brush(points, colour),
    brush(widened(0.5), "#fff"),
  ];
}

/** The stretch from `tail` to `head` of `track`, a function from a number to a point; pointed at both ends. */
export function streak(track, tail, head, width, colour) {
  const POINTS = 8;
  const point = (t) => [...track(tail + (head - tail) * t), width * swell(t ** 1.6)];
  return (
    head - tail > 0.01 &&
    lightStroke(
      times(POINTS + 1, (i) => point(i / POINTS)),
      colour,
    )
  );
}

/** A shooting star whose head is at `position` on `track`. */
export const comet = (track, position, { length, width, colour }) => [
  streak(track, position - length, position, width, colour),
  glint(...track(position - length / 12), width / 4, colour),
];

/** A flash, a shock ring and sparks flying out to `radius`, at `age` from 0 to 1. */
export function impact(age, radius, colour) {
  if (age <= 0 || age >= 1) return false;
  const random = seededRandom(41);
  const spark = () => {
    const reach = radius * easeOut(age) * (0.55 + random() * 0.45);
    const length = radius * 0.3 * (1 - age);
    const points = [
      [reach - length, 0, 0],
      [reach - length / 3, 0, 5 * (1 - age) + 1],
      [reach, 0, 0],
    ];
    return place({ rotate: random() * 24 }, brush(points, random() < 0.5 ? colour : "#fff4c8"));
  };
  return [
    glow(0, 0, radius * 0.85, colour, 1 - age),
    ring(0, 0, radius * 0.7 * easeOut(age), colour, 7 * (1 - age), 1 - age),
    around(14, spark),
    star(0, 0, radius * 0.06 * (1 - age) ** 2),
  ];
}

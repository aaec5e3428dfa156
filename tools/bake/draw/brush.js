import { path, polyline, times } from "./svg.js";

const SAMPLES_PER_SPAN = 10;

function catmullRom(a, b, c, d, t) {
  return 0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t ** 2 + (3 * b - a - 3 * c + d) * t ** 3);
}

function smooth(points) {
  const spans = times(points.length - 1, (i) => {
    const [a, b, c, d] = [points[i - 1] ?? points[i], points[i], points[i + 1], points[i + 2] ?? points[i + 1]];
    return times(SAMPLES_PER_SPAN, (step) =>
      b.map((_, k) => catmullRom(a[k], b[k], c[k], d[k], step / SAMPLES_PER_SPAN)),
    );
  });
  return [...spans.flat(), points.at(-1)];
}

const parsePoints = (text) => text.split(" ").map((point) => point.split(",").map(Number));

/** Path data of a tapered stroke through `[x, y, width]` points, which may also be written "x,y,width x,y,width". */
export function brushOutline(points) {
  const spine = smooth(typeof points === "string" ? parsePoints(points) : points);
  const side = (sign) =>
    spine.map(([x, y, width], i) => {
      const [before, after] = [spine[i - 1] ?? spine[i], spine[i + 1] ?? spine[i]];
      const [dx, dy] = [after[0] - before[0], after[1] - before[1]];
      const reach = (sign * Math.max(0, width)) / 2 / (Math.hypot(dx, dy) || 1);
      return [x - dy * reach, y + dx * reach];
    });
  return `${polyline([...side(1), ...side(-1).reverse()])}Z`;
}

export const brush = (points, fill, attributes) => path(brushOutline(points), fill, attributes);

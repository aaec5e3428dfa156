import { clipped, place, rect, times } from "../draw/svg.js";
import { textFile } from "./jobs.js";
import { picture } from "./picture.js";

const GUTTER = 2; // Keeps texture filtering from bleeding one frame into the next.

function propertyList(frames, width, height) {
  const entries = frames.map(
    ({ name, x, y }) => `      <key>${name}</key>
      <dict><key>frame</key><string>{{${x},${y}},{${width},${height}}}</string></dict>`,
  );
  return `<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
${entries.join("\n")}
    </dict>
  </dict>
</plist>
`;
}

/**
 * The two files of a sprite sheet, `base`.png and `base`.plist, with frames named `prefix`1.png and up.
 * `draw(phase, index)` draws one frame around the origin; the phase is index / count, so a loop closes at 1.
 */
export function sheet(base, { prefix, count, size: [width, height], draw }) {
  const columns = Math.ceil(Math.sqrt(count));
  const frames = times(count, (index) => ({
    name: `${prefix}${index + 1}.png`,
    x: (index % columns) * (width + GUTTER),
    y: Math.floor(index / columns) * (height + GUTTER),
  }));
  const bounds = rect(-width / 2, -height / 2, width, height);
  const drawing = frames.map(({ x, y }, index) =>
    place({ x: x + width / 2, y: y + height / 2 }, clipped(bounds, draw(index / count, index))),
  );
  return [
    picture(`${base}.png`, columns * (width + GUTTER), frames.at(-1).y + height, drawing),
    textFile(`${base}.plist`, propertyList(frames, width, height)),
  ];
}

import { join } from "node:path";
import { element, place, svgDocument } from "../draw/svg.js";
import { TOOL_DIR } from "./files.js";
import { commands } from "./jobs.js";

/** Filters leave stepped edges, which show on small pictures; those are rendered at twice their size and halved. */
const SUPERSAMPLED_AREA = 256 * 256;

const render = (input, output, zoom = 1) => ["rsvg-convert", "--zoom", zoom, "--output", output, input];

function pngWork(width, height, drawing) {
  const svg = svgDocument(width, height, drawing);
  if (width * height > SUPERSAMPLED_AREA || !svg.includes("<filter")) {
    return { files: { "picture.svg": svg }, steps: [render("picture.svg", "picture.png")], result: "picture.png" };
  }
  const halved = svgDocument(width, height, element("image", { width, height, href: "large.png" }));
  return {
    files: { "large.svg": svg, "picture.svg": halved },
    steps: [render("large.svg", "large.png", 2), render("picture.svg", "picture.png")],
    result: "picture.png",
  };
}

const asJpeg = ({ files, steps, result }) => ({
  files,
  sources: { "png-to-jpeg.js": join(TOOL_DIR, "pipeline/png-to-jpeg.js") },
  steps: [...steps, ["node", "png-to-jpeg.js", result, "picture.jpg"]],
  result: "picture.jpg",
});

/** A drawing of `width` by `height` pixels, as a PNG or, when `path` ends in ".jpg" and it is opaque, as a JPEG. */
export function picture(path, width, height, ...drawing) {
  const work = pngWork(width, height, drawing);
  return commands(path, path.endsWith(".jpg") ? asJpeg(work) : work);
}

/** A picture drawn about the origin, which becomes its centre. */
export const sprite = (path, width, height, ...drawing) =>
  picture(path, width, height, place({ x: width / 2, y: height / 2 }, drawing));

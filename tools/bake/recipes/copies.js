// Sources that the game reads as they are written: layouts, shaders and fonts.
import { join } from "node:path";
import { ASSETS_DIR, listFiles } from "../pipeline/files.js";
import { FONT_FILES } from "../pipeline/fonts.js";
import { copy } from "../pipeline/jobs.js";

function copyFolder(folder, wanted, destination) {
  const dir = join(ASSETS_DIR, folder);
  return listFiles(dir)
    .filter((file) => wanted.test(file))
    .map((file) => copy(destination(file), join(dir, file)));
}

export default () => [
  copyFolder("layouts", /\.xml$/, (file) => `ccs/${file.replace(/\.xml$/, ".csb")}`),
  copyFolder("shaders", /^[^.]/, (file) => `shaders/${file}`),
  copy("ccs/res/fzlbf_web.ttf", FONT_FILES.text),
  copy("fonts/title.ttf", FONT_FILES.title),
];

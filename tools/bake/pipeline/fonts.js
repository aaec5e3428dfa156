import fs from "node:fs";
import path from "node:path";
import { replaceFile, TOOL_DIR } from "./files.js";

export const FONT_FILES = {
  text: "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf",
  title: path.join(TOOL_DIR, "node_modules/@expo-google-fonts/ma-shan-zheng/400Regular/MaShanZheng_400Regular.ttf"),
};

const FONT_CONFIG = `<?xml version="1.0"?>
<fontconfig>
  <dir prefix="relative">faces</dir>
  <cachedir prefix="xdg">index</cachedir>
</fontconfig>
`;

/**
 * Fills `dir` with the game's two fonts and returns the environment in which programs see no others,
 * so that lettering comes out the same on every machine.
 */
export function installFonts(dir) {
  const config = path.join(dir, "fonts.conf");
  const environment = { FONTCONFIG_FILE: config, XDG_CACHE_HOME: dir };
  if (fs.existsSync(config)) return environment;
  for (const font of Object.values(FONT_FILES)) {
    replaceFile(path.join(dir, "faces", path.basename(font)), (file) => fs.copyFileSync(font, file));
  }
  replaceFile(config, (file) => fs.writeFileSync(file, FONT_CONFIG));
  return environment;
}

// usage: png-to-jpeg.js IN.png OUT.jpg
import fs from "node:fs";
import jpeg from "jpeg-js";
import { PNG } from "pngjs";

const QUALITY = 95; // Lower settings band the night skies.

const [input, output] = process.argv.slice(2);
fs.writeFileSync(output, jpeg.encode(PNG.sync.read(fs.readFileSync(input)), QUALITY).data);

#!/usr/bin/env node
// Lays baked pictures side by side on the game's night blue, to judge a whole family at a glance.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { parseArgs } from "node:util";
import { element, rect, svgDocument } from "./draw/svg.js";
import { listFiles } from "./pipeline/files.js";

const USAGE = "usage: contact-sheet.js --res DIR --only PATTERN --out FILE.png [--cell PIXELS] [--columns N]";
const LABEL_HEIGHT = 18;
const GAP = 6;

function tile(file, x, y, cell) {
  const href = `data:image/${file.endsWith(".jpg") ? "jpeg" : "png"};base64,${fs.readFileSync(file, "base64")}`;
  const label = { x: x + cell / 2, y: y + cell + 12, fontSize: 11, textAnchor: "middle", fill: "#c4d4e4" };
  return [element("image", { x, y, width: cell, height: cell, href }), element("text", label, path.parse(file).name)];
}

function main() {
  const text = { type: "string" };
  const { values: options } = parseArgs({ options: { res: text, only: text, out: text, cell: text, columns: text } });
  if (!options.res || !options.only || !options.out) throw new Error(USAGE);
  const cell = Number(options.cell ?? 128);
  const columns = Number(options.columns ?? 10);
  const wanted = new RegExp(options.only);
  const files = listFiles(options.res).filter((file) => /\.(png|jpg)$/.test(file) && wanted.test(file));
  if (files.length === 0) throw new Error(`No picture matches ${options.only}`);

  const [stepX, stepY] = [cell + GAP, cell + LABEL_HEIGHT];
  const [width, height] = [columns * stepX, Math.ceil(files.length / columns) * stepY];
  const tiles = files.map((file, i) =>
    tile(path.join(options.res, file), (i % columns) * stepX, Math.floor(i / columns) * stepY, cell),
  );
  const input = svgDocument(width, height, rect(0, 0, width, height, "#14264a"), tiles);
  execFileSync("rsvg-convert", ["--unlimited", "--output", options.out], { input });
}

main();

import path from "node:path";
import { pathToFileURL } from "node:url";
import { listFiles, TOOL_DIR } from "./files.js";

const RECIPES_DIR = path.join(TOOL_DIR, "recipes");

/** The jobs of every module in recipes/, whose default export is a function that returns jobs in any nesting. */
export async function loadRecipes() {
  const files = listFiles(RECIPES_DIR).filter((file) => file.endsWith(".js"));
  const modules = await Promise.all(files.map((file) => import(pathToFileURL(path.join(RECIPES_DIR, file)))));
  return modules.map((recipe) => recipe.default()).flat(Infinity);
}

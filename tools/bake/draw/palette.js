// The game's colours. Lists run from light to dark; light falls from the upper left.
import { linear } from "./paint.js";

export const GOLD = "#e9c06a";
export const PALE_GOLD = "#ffe9b0";
export const NIGHT_INK = "#070a16";
export const GOLD_TRIM = linear(["#fff3c4", "#e9c06a .4", "#a8742c .75", "#e2b660"]);

/** What things are made of: highlight, body, shade. */
export const MATERIALS = {
  gold: ["#fff6d0", "#f0c060", "#9a5c1c"],
  bronze: ["#ffdcb0", "#d08848", "#6a3418"],
  steel: ["#ffffff", "#b8cce0", "#56688c"],
  jade: ["#e0fff0", "#4fd8a0", "#126858"],
  fire: ["#fff0b0", "#ff8438", "#a01c1c"],
  ice: ["#f0ffff", "#62d0f8", "#2050a8"],
  violet: ["#fbe8ff", "#c080ff", "#50249c"],
  rose: ["#fff0f0", "#ff8ca8", "#b02850"],
  wood: ["#f0c898", "#b06c3c", "#542a18"],
  paper: ["#fffbe8", "#f0d8a0", "#b08850"],
  red: ["#ffb098", "#e04030", "#7a1420"],
  iron: ["#d0d8e8", "#7c88a4", "#343c58"],
  night: ["#a8a8e0", "#5858a0", "#24204c"],
  indigo: ["#c8dcff", "#5884e0", "#242c80"],
  leather: ["#f4d0a0", "#c88c50", "#70401c"],
  bone: ["#ffffff", "#ece4cc", "#94846c"],
  moss: ["#eeffb0", "#80c050", "#28602c"],
  amber: ["#fffcc0", "#ffcc30", "#c06810"],
  spirit: ["#f0fffc", "#90e4dc", "#3c6494"],
  dim: ["#8a94a8", "#5a647c", "#343c54"],
};

/** What creatures are made of: highlight, body, shade, ink. */
export const ELEMENTS = {
  fire: ["#ffe9a0", "#ff7a30", "#b01e28", "#2a0818"],
  ice: ["#f0ffff", "#62c8f8", "#2850b0", "#0a1236"],
  wood: ["#eeffb0", "#54d080", "#14706c", "#06202a"],
  dark: ["#ffd0fa", "#b06cf0", "#4c249c", "#160a30"],
  metal: ["#fff8d8", "#f0b848", "#985420", "#281418"],
  blood: ["#ffc0b0", "#e83c48", "#801030", "#200614"],
  earth: ["#f8e0b8", "#c08c58", "#68402c", "#20120e"],
  stone: ["#f0f0f0", "#98a0b0", "#484c68", "#12141f"],
  snow: ["#ffffff", "#e4f0ff", "#7c98d0", "#141c3c"],
  thunder: ["#ffffd0", "#98a0ff", "#4838c0", "#100c38"],
  venom: ["#fcffb0", "#b0d838", "#4c7020", "#14200c"],
  blossom: ["#fff0f4", "#ff88b8", "#a02878", "#2c0a28"],
  abyss: ["#c8fff4", "#38c0b8", "#1c4880", "#08142c"],
  ghost: ["#ffffff", "#a8d4dc", "#4c6494", "#10162c"],
};

/** The lacquers of buttons, tabs and plaques: cinnabar for the main action, jade for the chosen, ink for the rest. */
export const LACQUERS = {
  cinnabar: ["#f0704a", "#c0302a", "#7a1420"],
  jade: ["#48c0a0", "#1a7c74", "#0c4450"],
  ink: ["#34507c", "#1a2c50", "#0e1832"],
  amber: ["#f0b850", "#b8701c", "#66340e"],
  violet: ["#a070e0", "#5c30a4", "#2a1458"],
  ash: ["#5c6478", "#3c4356", "#242938"],
};

// Joins the WebAssembly module to the browser. It decides nothing about the app: see ../browser.h.

import { Screen, cssColor, fontFamily, itemFrom, newContext, numbersPerItem, paint, picturesOf, textWidth } from "./painter.js";
import { Pictures } from "./pictures.js";
import { Sound } from "./sound.js";
import { build, fetchInTurn, file, keepForOffline, packedName, unpacked } from "./store.js";

const Handset = { other: 0, android: 1, iPhone: 2, iPad: 3, mac: 4, windows: 5 };
const Phase = { pointerdown: 0, pointermove: 1, pointerup: 2 };
const Lifecycle = { start: 0, resume: 1, suspend: 2, exit: 3 };

const canvas = document.querySelector("canvas");
const context = canvas.getContext("2d", { alpha: false });
// The list that waited for them is handed over again, and painted where it differs from the one on the screen.
export const pictures = new Pictures(() => {
  lastTick = performance.now();
  mustRedraw = true;
  if (app) wake();
}, () => redraw());
const screen = new Screen(context, pictures);
const sound = new Sound();
const documents = new Map();

let app; // the module's exports
let index; // the pictures and sounds of this build
const drawing = [];
let lastTick = 0;
let mustRedraw = true;
let frameRequest;
let alarm;

function handset() {
  const agent = navigator.userAgent;
  if (/Android/.test(agent)) return Handset.android;
  if (/iPhone|iPod/.test(agent)) return Handset.iPhone;
  // An iPad calls itself a Mac, but no Mac takes touches.
  if (/iPad/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1)) return Handset.iPad;
  if (/Macintosh/.test(agent)) return Handset.mac;
  return /Windows/.test(agent) ? Handset.windows : Handset.other;
}

/**
 * Canvas pixels to a CSS pixel. Beyond 2 the browser scales the canvas up as it shows it: painting without a GPU
 * costs by the pixel, and a phone at 3 would paint more than twice as many for little that the eye can tell. The
 * canvas may then be made a little smaller still, so that the pictures' files are shown at their own size.
 */
const fullRatio = () => Math.min(devicePixelRatio, 2);
let ratio = fullRatio();
const pixelRatio = () => ratio;

function safeArea() {
  const { left, top, right, bottom } = document.querySelector("#safe-area").getBoundingClientRect();
  return [left, top, right, bottom].map((edge) => Math.round(edge * pixelRatio()));
}

// The clock. It starts once the fonts and the index have followed the first screen, and stands still while
// a picture is late or the page is hidden.

function passTime() {
  const elapsed = Math.floor(performance.now() - lastTick);
  lastTick += elapsed;
  if (index && !pictures.areLate && !document.hidden) app.passTime(elapsed);
}

function frame() {
  frameRequest = undefined;
  passTime();
  if (pictures.areLate) return;
  app.draw(mustRedraw);
  mustRedraw = false;
  const quiet = app.quietTime();
  if (quiet === 0) wake();
  else if (quiet > 0) alarm = setTimeout(ring, quiet);
}

/**
 * Something is due: the clock moves on at once, so that a page that is due now is made and asks for its
 * pictures before the next frame begins, and the frame then only draws.
 */
function ring() {
  alarm = undefined;
  passTime();
  wake();
}

function wake() {
  clearTimeout(alarm);
  frameRequest ??= requestAnimationFrame(frame);
}

/** Paints the whole screen afresh. */
function redraw() {
  screen.forget();
  mustRedraw = true;
  wake();
}

// What the module asks for.

const decoder = new TextDecoder();
function text(pointer) {
  const bytes = new Uint8Array(app.memory.buffer, pointer);
  return pointer ? decoder.decode(bytes.subarray(0, bytes.indexOf(0))) : "";
}

function composeMail(recipient, subject, html, attachment) {
  const body = new DOMParser().parseFromString(html.replace(/<br>/gi, "\n"), "text/html").body.textContent;
  const openLink = () => {
    location.href = `mailto:${recipient}?subject=${encodeURIComponent(subject)}&body=${encodeURIComponent(body)}`;
  };
  const share = { title: subject, text: body, files: documents.has(attachment) ? [documents.get(attachment)] : [] };
  if (navigator.canShare?.(share)) navigator.share(share).catch((error) => error.name === "AbortError" || openLink());
  else openLink();
}

const browser = {
  log: (line) => console.log(text(line)),
  secondsSinceEpoch: () => Date.now() / 1000,

  textWidth: (line, isBold, size) => textWidth(text(line), isBold, size),
  pictureExtent: (path, axis) => index.pictures[text(path)]?.[axis] ?? 0,
  preparePicture: (path) => pictures.prepare(text(path)),
  useResolution(suffix, factor) {
    pictures.suffix = text(suffix);
    pictures.factor = factor;
  },

  addItem(content, maskPicture, numbers) {
    drawing.push(itemFrom(text(content), text(maskPicture), new Float64Array(app.memory.buffer, numbers, numbersPerItem)));
  },
  showDrawing(left, top, width, height, scale, ...background) {
    // A screen that comes back may have lost pictures from the cache; the last frame stays until they are decoded.
    const items = drawing.splice(0);
    pictures.scale = scale;
    pictures.beginFrame();
    for (const path of picturesOf(items)) pictures.get(path);
    if (pictures.areLate) return;
    // Letters, and the smoothed edges of shapes, reach a little past their boxes.
    screen.show(items, [left, top, width, height], cssColor(...background), 4 * scale + 1);
  },
  async saveDrawing(fileName, width, height) {
    const [name, items, sheet] = [text(fileName), drawing.splice(0), newContext(width, height)];
    await pictures.whenReady();
    paint(sheet, items, pictures);
    sheet.canvas.toBlob((png) => documents.set(name, new File([png], name, { type: png.type })));
  },

  loadSound: (path) => sound.load(text(path)),
  playSound: (path) => sound.play(text(path)),
  playStream: (path, volume, fadeSeconds) => sound.playStream(text(path), volume, fadeSeconds),
  fadeOutStream: (seconds) => sound.fadeOutStream(seconds),
  releaseStream: () => sound.releaseStream(),

  composeMail: (...parts) => composeMail(...parts.map(text)),
  post(address, form) {
    const body = new URLSearchParams(text(form));
    fetch(text(address), { method: "POST", body, mode: "no-cors", credentials: "omit", keepalive: true }).catch(() => {});
  },
  quit() {
    // Only an installed app may close itself; a tab goes back to where it came from instead.
    window.close();
    history.go(history.state?.guardsBackKey ? -2 : -1);
  },
};

// What the browser tells the module.

function fitCanvas() {
  canvas.width = Math.round(canvas.clientWidth * ratio);
  canvas.height = Math.round(canvas.clientHeight * ratio);
  app.setSafeArea(...safeArea());
}

function resize() {
  ratio = fullRatio();
  fitCanvas();
  const share = app.shareForExactPictures();
  if (share < 1) {
    ratio *= share;
    fitCanvas();
  }
  pictures.canvasPixels = canvas.width * canvas.height;
  redraw();
}

/** The back key reaches a page only as a step back in its history, so there must be a step to take. */
function guardBackKey() {
  if (handset() === Handset.android && !history.state?.guardsBackKey) history.pushState({ guardsBackKey: true }, "");
}

function onPointer(event) {
  if (event.type === "pointerdown") {
    if (event.button !== 0 || pictures.areLate) return;
    canvas.setPointerCapture(event.pointerId);
  }
  if (event.type !== "pointermove") sound.wake();
  if (event.type === "pointerup") guardBackKey();
  passTime();
  app.touch(Phase[event.type], event.clientX * pixelRatio(), event.clientY * pixelRatio(), event.pointerId);
  wake();
}

function cancelTouch() {
  app.cancelTouch();
  wake();
}

function listen() {
  for (const type of Object.keys(Phase)) canvas.addEventListener(type, onPointer);
  canvas.addEventListener("pointercancel", (event) => event.isPrimary && cancelTouch());
  canvas.addEventListener("contextrestored", redraw);
  for (const type of ["contextmenu", "touchstart", "gesturestart"]) {
    canvas.addEventListener(type, (event) => event.preventDefault());
  }
  const observer = new ResizeObserver(resize);
  for (const element of document.querySelectorAll("canvas, #safe-area")) observer.observe(element);

  addEventListener("popstate", () => app.pressBackKey() && guardBackKey());
  addEventListener("pagehide", (event) => event.persisted || app.announce(Lifecycle.exit));
  document.addEventListener("visibilitychange", () => {
    lastTick = performance.now();
    cancelTouch();
    if (document.hidden) sound.pause();
    else sound.resume();
    app.announce(document.hidden ? Lifecycle.suspend : Lifecycle.resume);
  });
}

// Start-up.

async function loadFont(isBold) {
  const name = `${fontFamily(isBold)}.woff2`;
  const blob = await file(name);
  if (!blob) return console.log(`Cannot load ${name}`);
  document.fonts.add(await new FontFace(fontFamily(isBold), await blob.arrayBuffer()).load());
}

async function loadModule() {
  // The C++ library can ask for a few system calls, but only on its way to giving up.
  const noSystem = new Proxy({}, { get: (_, name) => () => { throw new Error(`the app called ${name}`); } });
  const imports = { browser, env: { emscripten_notify_memory_growth() {} }, wasi_snapshot_preview1: noSystem };
  const bytes = await (await unpacked("sporivex.wasm")).arrayBuffer();
  return (await WebAssembly.instantiate(bytes, imports)).instance.exports;
}

/** The files that a build needs to start and to reach every topic, as it names them; see bundle.py. */
async function shellOf(build) {
  const { shell } = await (await unpacked("index.json", build)).json();
  return [...shell.files, ...shell.packed.map(packedName), ...shell.pictures.map((path) => pictures.files(path)[0])];
}

/** The index's boxes that pictures draw in, given in their own pixels, as shares of their sides. */
function drawnParts({ pictures: sizes, drawn = [] }) {
  const names = Object.keys(sizes);
  const parts = new Map();
  for (const [place, ...edges] of drawn) {
    const [width, height] = sizes[names[place]];
    const shares = edges.map((edge, i) => edge / (i % 2 ? height : width));
    parts.set(names[place], Array.from({ length: shares.length / 4 }, (_, i) => shares.slice(4 * i, 4 * i + 4)));
  }
  return parts;
}

/** The pictures of all topics, a few at a time and always after whatever the screen is waiting for. */
async function fetchAhead() {
  await fetchInTurn(Object.keys(index.pictures), (path) => pictures.whenReady().then(() => pictures.fetch(path)));
  performance.mark("everything is fetched");
}

async function start() {
  // The first screen's pictures are decoded while the module is still on its way.
  if (typeof firstScreen !== "undefined") {
    [pictures.suffix, pictures.factor] = [firstScreen.suffix, firstScreen.factor];
    for (const path of firstScreen.pictures) pictures.get(path);
  }
  app = await loadModule();
  const [left, top, right, bottom] = safeArea();
  const sides = [right - left, bottom - top];
  app._initialize();
  // A phone held upright is about to be turned.
  app.openApp(handset(), Math.max(...sides), Math.min(...sides));
  app.announce(Lifecycle.start);
  resize();
  listen();
  await pictures.whenReady();
  performance.mark("menu takes touches");

  [index] = await Promise.all([unpacked("index.json").then((response) => response.json()), loadFont(true), loadFont(false)]);
  pictures.sizes = index.pictures;
  pictures.drawn = drawnParts(index);
  pictures.hint(Object.keys(index.pictures), index.ahead);
  performance.mark("clock runs");
  wake();
  // Until it comes, a picture takes touches over its whole box.
  unpacked("pictures.coverage").then(async (response) => {
    const bytes = new Uint8Array(await response.arrayBuffer());
    new Uint8Array(app.memory.buffer, app.coverageRoom(bytes.length), bytes.length).set(bytes);
    app.takeCoverage();
  }, (error) => console.log(error.message));
  keepForOffline(await shellOf(build), fetchAhead, shellOf);
}

start().catch((error) => {
  document.body.append(Object.assign(document.createElement("p"), { textContent: "Sporivex cannot run in this browser." }));
  throw error;
});

// A static server and a Chromium that poses as a phone or a tablet, for the tests and the benchmark.

import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { existsSync } from "node:fs";
import { readFile, readdir } from "node:fs/promises";
import { createServer } from "node:http";
import { delimiter, extname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { chromium } from "playwright-core";

export const build = fileURLToPath(new URL("../../build/", import.meta.url));

export const devices = {
  phone: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, userAgent: "Mozilla/5.0 (Linux; Android 14)" },
  tablet: { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, userAgent: "Mozilla/5.0 (iPad)" },
  // Pixel for pixel what the probe draws by default.
  plain: { viewport: { width: 480, height: 320 }, deviceScaleFactor: 2, userAgent: "Mozilla/5.0 (Linux)" },
};

export const probe = (words, input = "") => execFileSync(join(build, "bin/probe"), words, { input, encoding: "utf8" });
export const catalogue = () => probe(["list"]).trim().split("\n").map((line) => JSON.parse(line));
export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

/** One link that all answers share, at `bitsPerSecond`, each answer starting `latency` milliseconds late. */
export function slowLink(bitsPerSecond, latency) {
  let busyUntil = 0;
  return async (response, body, count) => {
    await sleep(latency);
    const chunk = 4096;
    for (let at = 0; at < body.length && !response.destroyed; at += chunk) {
      const part = body.subarray(at, at + chunk);
      const now = performance.now();
      busyUntil = Math.max(busyUntil, now) + (8000 * part.length) / bitsPerSecond;
      await sleep(busyUntil - now);
      response.write(part);
      count(part.length);
    }
    response.end();
  };
}

// Packed once for every server of this process: packing the module at the best quality takes seconds, which a
// server does ahead, not while a browser waits.
const packedBefore = new Map();
const packable = new Set([".html", ".js", ".json", ".webmanifest", ".wasm"]);

/** `body` as a server packs it for a browser that takes it packed, if it packs such a file at all. */
function pack(name, body, accepted = "", packs = packable) {
  const encoding = ["br", "gzip"].find((any) => accepted.split(/\s*,\s*/).includes(any));
  if (!encoding || !packs.has(extname(name)) || body.length < 256) return { body };
  const key = `${encoding} ${createHash("sha256").update(body).digest("hex")}`;
  if (!packedBefore.has(key)) {
    const quality = { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length } };
    packedBefore.set(key, encoding === "br" ? brotliCompressSync(body, quality) : gzipSync(body, { level: 9 }));
  }
  return { body: packedBefore.get(key), encoding };
}

/** Packs the files of a build's web folder that a browser asks for packed, before any browser asks. */
async function packAhead(folder) {
  const entries = await readdir(folder, { recursive: true, withFileTypes: true }).catch(() => []);
  for (const entry of entries) {
    if (!entry.isFile() || !packable.has(extname(entry.name))) continue;
    const body = await readFile(join(entry.parentPath ?? entry.path, entry.name));
    for (const encoding of ["br", "gzip"]) pack(entry.name, body, encoding);
  }
}

/**
 * Serves a build's web folder from a sub-path, through `link` if given. Text and the module go packed where the
 * browser takes them so, as servers do; the rest as it is. A test may replace `refuses` (the
 * connection is dropped), `status`, `rewrites` or `edits`; `asked` lists what was asked for. `packs` may name
 * fewer kinds of file to pack, as in [".html"], or none.
 */
export async function serve({ folder = join(build, "web"), link, packs = [...packable] } = {}) {
  const types = { ".html": "text/html", ".js": "text/javascript" };
  const packed = new Set(packs);
  if (packed.size > 0) await packAhead(folder);
  const site = { bytesSent: 0, asked: [], refuses: () => false, status: () => 200, rewrites: (name) => name, edits: (name, body) => body };
  const server = createServer(async (request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://any/").pathname).replace("/some/where/", "") || "index.html";
    site.asked.push(name);
    if (site.refuses(name)) return request.destroy();
    const status = site.status(name);
    const found = status === 200 && (await readFile(join(folder, site.rewrites(name))).then((data) => site.edits(name, data), () => null));
    const { body, encoding } = found ? pack(name, Buffer.from(found), request.headers["accept-encoding"], packed) : { body: Buffer.from("") };
    response.writeHead(found ? 200 : status === 200 ? 404 : status, {
      "Content-Type": types[extname(name)] ?? "", "Cache-Control": "no-store", "Content-Length": body.length,
      ...(encoding ? { "Content-Encoding": encoding, Vary: "Accept-Encoding" } : {}),
    });
    if (link) return link(response, body, (bytes) => (site.bytesSent += bytes));
    site.bytesSent += body.length;
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  site.address = `http://127.0.0.1:${server.address().port}/some/where/`;
  site.close = () => server.close().closeAllConnections();
  return site;
}

export function launch() {
  const onPath = process.env.PATH.split(delimiter).map((folder) => join(folder, "chromium"));
  return chromium.launch({ executablePath: process.env.CHROMIUM ?? onPath.find(existsSync), args: ["--disable-quic"] });
}

/** Runs in the page: catches the module's exports, and can take the clock away from the page. */
function spyOnModule() {
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async (...parts) => {
    const { exports } = (await instantiate(...parts)).instance;
    globalThis.app = exports;
    const passTime = (time) => globalThis.isClockTaken || exports.passTime(time);
    return { instance: { exports: { ...exports, passTime } } };
  };
}

/** One student's visit. Places are on the logical screen. */
export class Visit {
  lines = [];
  errors = [];

  static async prepare(browser, device) {
    const visit = new Visit();
    visit.context = await browser.newContext({ ...device, isMobile: true, hasTouch: true });
    visit.page = await visit.context.newPage();
    visit.devtools = await visit.context.newCDPSession(visit.page);
    visit.page.on("console", (message) => visit.lines.push(message.text()));
    visit.page.on("pageerror", (error) => visit.errors.push(error));
    await visit.page.addInitScript(spyOnModule);
    return visit;
  }

  async open(site) {
    await this.page.goto(site.address);
    await this.reach("clock runs");
  }

  /** Waits for one of the page's performance marks, and answers its time. */
  async reach(mark) {
    const time = (name) => performance.getEntriesByName(name)[0]?.startTime;
    const failure = this.page.waitForEvent("pageerror", { timeout: 0 }).then((error) => Promise.reject(error));
    const reached = this.page.waitForFunction(time, mark, { timeout: 120_000, polling: 20 });
    return (await Promise.race([reached, failure])).jsonValue();
  }

  /** The edges of the visible screen, and CSS pixels to a unit. */
  get screen() {
    const { width, height } = this.page.viewportSize();
    const scale = Math.min(width / 480, height / 320);
    const [across, down] = [Math.min(570, width / scale) / 2, Math.min(360, height / scale) / 2];
    return { left: 240 - across, right: 240 + across, top: 160 - down, bottom: 160 + down, scale, width, height };
  }

  /** Real touch events: `fingers` are all that are down, or for "touchEnd" those that lift. */
  async fingers(type, ...fingers) {
    const { scale, width, height } = this.screen;
    const touchPoints = fingers.map(([x, y, id = 0]) => ({ x: width / 2 + (x - 240) * scale, y: height / 2 + (y - 160) * scale, id }));
    await this.devtools.send("Input.dispatchTouchEvent", { type, touchPoints });
  }

  async drag(from, to) {
    await this.fingers("touchStart", from);
    if (to) await this.fingers("touchMove", to);
    await this.fingers("touchEnd");
  }

  tap(place) {
    return this.drag(place);
  }

  /** From now on the app's time passes only through `wait`. */
  takeClock(isTaken = true) {
    return this.page.evaluate((value) => (globalThis.isClockTaken = value), isTaken);
  }

  /** Passes time on the app's clock at once, then lets the pictures of that moment arrive and be drawn. */
  wait(milliseconds) {
    return this.page.evaluate(async (time) => {
      for (let left = time; left > 0; left -= 100) app.passTime(Math.min(left, 100));
      app.draw(true);
      await (await import(document.querySelector("script[src]").src)).pictures.whenReady();
      app.draw(true);
    }, milliseconds);
  }

  /** From the topic menu to the moment the first page of a section is loaded. */
  async enter(topic, section) {
    await this.tap([this.screen.right - 60, 65 + 55 * topic]);
    await this.wait(250);
    await this.choose(section);
  }

  /** The same from the activity menu. */
  async choose(section) {
    await this.tap({ learn: [264, 60], interact: [368, 202], test: [110, 190] }[section]);
    if (section === "learn") {
      await this.wait(250);
      await this.tap([427, this.screen.bottom - 32]); // no break
    }
    await this.wait(270);
  }

  /** The arrow in the bottom right corner, whichever it is. */
  async next() {
    await this.tap([this.screen.right - 24, this.screen.bottom - 33]);
    await this.wait(20);
  }

  /** From the topic menu to the moment a lesson is loaded. */
  async turnTo(name) {
    const pages = catalogue();
    const { topic } = pages.find(({ page }) => page === name);
    await this.enter(topic, "learn");
    for (const { page } of pages.filter((any) => any.topic === topic)) {
      if (page === name) return;
      await this.wait(20_000);
      await this.next();
    }
  }
}

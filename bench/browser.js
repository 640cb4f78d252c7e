// The phone build in Chromium as a student feels it: on a phone (844 × 390 at 3) and an iPad (1024 × 768 at 2),
// with the processor throttled 4 times where a figure says so, and for the first visit a server that shares one
// 1.6 Mbit/s link among all that the page and its worker fetch, each answer 150 ms late. Each figure has a limit;
// the run exits non-zero when one is over.
//
// Run as: node bench/browser.js [--before FOLDER] [--now FOLDER] [--only STEP,...]
// --before names another build's web folder, measured beside this one in the same run; the limits hold for this
// one, which is build/web unless --now names another. --only measures only some of the steps (first, frames,
// turns, memory), each as the whole run measures it, and shows only their figures.

import { readFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { Visit, build, catalogue, devices, launch, serve, sleep, slowLink } from "../tests/web/visit.js";

const { values: options } = parseArgs({ options: { before: { type: "string" }, now: { type: "string" }, only: { type: "string" } } });
const stepNames = ["first", "frames", "turns", "memory"];
const only = options.only?.split(",") ?? stepNames;
for (const name of only) if (!stepNames.includes(name)) throw new Error(`No step is called ${name}: there are ${stepNames.join(", ")}`);
const lesson = "c_2_1_35_3"; // the busiest lesson when these limits were set
const browser = await launch();
const ipad = devices.tablet;

/** Runs in the page: when frames begin, when they paint and are shown, and what the student did. */
function instrument() {
  const measured = (globalThis.measured = { frames: [], shown: [], downs: [], ups: [], longTasks: [] });
  const request = requestAnimationFrame;
  let canvas;
  let isPainted = false;
  let inFrame = false;
  globalThis.requestAnimationFrame = (work) => {
    const isChained = inFrame;
    return request((time) => {
      [inFrame, isPainted] = [true, false];
      const at = performance.now();
      measured.frames.push({ at, isChained });
      try {
        work(time);
      } finally {
        inFrame = false;
        // Shown once the next frame begins.
        if (isPainted) request(() => measured.shown.push({ at, shown: performance.now() }));
      }
    });
  };
  const fillRect = CanvasRenderingContext2D.prototype.fillRect;
  CanvasRenderingContext2D.prototype.fillRect = function (...area) {
    canvas ??= document.querySelector("canvas");
    if (this.canvas === canvas) isPainted = true;
    return fillRect.apply(this, area);
  };
  addEventListener("pointerdown", (event) => measured.downs.push(event.timeStamp), true);
  addEventListener("pointerup", (event) => measured.ups.push(event.timeStamp), true);
  new PerformanceObserver((list) => measured.longTasks.push(...list.getEntries().map((entry) => entry.duration)))
    .observe({ type: "longtask" });
}

const measured = (visit) => visit.page.evaluate(() => measured);
const throttle = (visit, rate) => visit.devtools.send("Emulation.setCPUThrottlingRate", { rate });
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;

async function visiting(device, folder, body, link) {
  const site = await serve({ folder, link });
  const visit = await Visit.prepare(browser, device);
  await visit.page.addInitScript(instrument);
  try {
    return await body(visit, site);
  } finally {
    await visit.context.close();
    site.close();
  }
}

/** The first visit on the slow link, cut short after 27 s, then a start with no network. */
function firstVisit(folder) {
  return visiting(devices.phone, folder, async (visit, site) => {
    await throttle(visit, 4);
    const opened = Date.now();
    await visit.page.goto(site.address);
    const menu = await visit.reach("menu takes touches");
    const bytes = site.bytesSent;
    const installed = await visit.page.waitForFunction(() => performance.getEntriesByName("installed")[0]?.startTime,
      null, { timeout: Math.max(1, 27_000 - (Date.now() - opened)), polling: 50 }).then((time) => time.jsonValue(), () => null);
    await sleep(Math.max(0, 27_000 - (Date.now() - opened)));

    site.refuses = () => true;
    await visit.context.setOffline(true);
    const startsOffline = await visit.page.goto(site.address, { timeout: 10_000 })
      .then(() => visit.page.waitForFunction(() => performance.getEntriesByName("menu takes touches")[0], null, { timeout: 20_000 }))
      .then(() => true, () => false);
    return { menu, bytes, installed, startsOffline };
  }, slowLink(1.6e6, 150));
}

/** A visit that has fetched everything, on the lesson with the clock taken. */
async function onLesson(visit, site, page) {
  await visit.open(site);
  await visit.reach("everything is fetched").catch(() => console.log("Not everything was fetched"));
  await visit.takeClock();
  await visit.turnTo(page);
}

/** Real intervals between chained frames, and the longest task, over a few seconds of the busiest lesson. */
async function framesOver(visit, milliseconds) {
  const { frames: before } = await measured(visit);
  const from = before.length;
  const { longTasks: tasksBefore } = await measured(visit);
  await sleep(milliseconds);
  const { frames, longTasks } = await measured(visit);
  const intervals = [];
  for (let i = Math.max(1, from); i < frames.length; ++i) if (frames[i].isChained) intervals.push(frames[i].at - frames[i - 1].at);
  return { mean: mean(intervals), median: median(intervals), longest: Math.max(0, ...longTasks.slice(tasksBefore.length)) };
}

function frames(device, folder, rate) {
  return visiting(device, folder, async (visit, site) => {
    await onLesson(visit, site, lesson);
    await throttle(visit, rate);
    await visit.takeClock(false);
    await visit.tap([240, 100]); // wakes the page's own loop
    await sleep(300);
    return framesOver(visit, 4000);
  });
}

/** Presses the arrow to the next page, lifts the finger, and answers both times until the screen showed it. */
async function turnPage(visit) {
  const firstShown = (shown, after) => shown.find(({ at }) => at >= after)?.shown;
  const { right, bottom } = visit.screen;
  await visit.fingers("touchStart", [right - 24, bottom - 33]);
  await sleep(400);
  await visit.fingers("touchEnd");
  await sleep(1500);
  const { downs, ups, shown } = await measured(visit);
  const [down, up] = [downs.at(-1), ups.at(-1)];
  const pressed = firstShown(shown, down);
  // The next page loads 20 ms after the finger lifts; a frame that waits for its pictures paints nothing.
  const turned = firstShown(shown, up + 20);
  return { press: pressed && pressed < up ? pressed - down : null, turn: turned ? turned - up : null };
}

/** Page turns through meiosis, from the busiest lesson on, with the processor throttled 4 times. */
function turns(device, folder) {
  return visiting(device, folder, async (visit, site) => {
    await onLesson(visit, site, lesson);
    await throttle(visit, 4);
    const results = [];
    for (let i = 0; i < 8; ++i) {
      await visit.wait(20_000);
      await visit.takeClock(false);
      results.push(await turnPage(visit));
      await visit.takeClock();
    }
    const [presses, times] = ["press", "turn"].map((key) => results.map((result) => result[key]).filter((time) => time !== null));
    return { press: median(presses), turn: median(times), worst: Math.max(...times), count: times.length };
  });
}

async function processMemory(visit) {
  await visit.devtools.send("HeapProfiler.collectGarbage");
  await sleep(500);
  const session = await browser.newBrowserCDPSession();
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  await session.detach();
  const pss = (id) => Number(readFileSync(`/proc/${id}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+)/m)[1]) * 1024;
  return Math.max(...processInfo.filter(({ type }) => type === "renderer").map(({ id }) => pss(id)));
}

/** The memory of the page's process after half the meiosis lessons, and after all. */
function memory(folder) {
  return visiting(devices.phone, folder, async (visit, site) => {
    const lessons = catalogue().filter(({ topic, section }) => topic === 3 && section === "learn");
    await visit.open(site);
    await visit.takeClock();
    await visit.enter(3, "learn");
    let half;
    for (const [i] of lessons.entries()) {
      await visit.wait(20_000);
      if (i + 1 === lessons.length / 2) half = await processMemory(visit);
      if (i + 1 < lessons.length) await visit.next();
    }
    return { half, whole: await processMemory(visit), lessons: lessons.length };
  });
}

/** Each figure for each build in turn, so that both meet the same load on the machine. */
async function measure(folders) {
  const results = folders.map(() => ({ phone: {}, ipad: {} }));
  const each = async (job) => {
    const answers = [];
    for (const folder of folders) answers.push(await job(folder));
    return answers;
  };
  const steps = [
    ["first", (folder) => firstVisit(folder), (result, value) => (result.first = value)],
    ["frames", (folder) => frames(devices.phone, folder, 1), (result, value) => (result.phone.plain = value)],
    ["frames", (folder) => frames(devices.phone, folder, 4), (result, value) => (result.phone.throttled = value)],
    ["frames", (folder) => frames(ipad, folder, 1), (result, value) => (result.ipad.plain = value)],
    ["frames", (folder) => frames(ipad, folder, 4), (result, value) => (result.ipad.throttled = value)],
    ["turns", (folder) => turns(devices.phone, folder), (result, value) => (result.phoneTurns = value)],
    ["turns", (folder) => turns(ipad, folder), (result, value) => (result.ipadTurns = value)],
    ["memory", (folder) => memory(folder), (result, value) => (result.memory = value)],
  ].filter(([name]) => only.includes(name));
  for (const [, job, store] of steps) (await each(job)).forEach((value, i) => store(results[i], value));
  return results;
}

const MB = 1e6;
const rows = [
  ["frames", "busiest lesson, mean interval between frames, phone (ms)", (r) => r.phone.plain.mean, 20],
  ["frames", "  the same, median", (r) => r.phone.plain.median],
  ["frames", "  the same, iPad (ms)", (r) => r.ipad.plain.mean, 20],
  ["frames", "  the same, 4x, phone (ms)", (r) => r.phone.throttled.mean, 50],
  ["frames", "  the same, 4x, iPad (ms)", (r) => r.ipad.throttled.mean, 50],
  ["frames", "  longest task, 4x, phone (ms)", (r) => r.phone.throttled.longest],
  ["frames", "  longest task, 4x, iPad (ms)", (r) => r.ipad.throttled.longest],
  ["turns", "page turn, finger lifted to drawn, 4x, phone, median (ms)", (r) => r.phoneTurns.turn, 100],
  ["turns", "  worst (ms)", (r) => r.phoneTurns.worst, 200],
  ["turns", "  iPad, median (ms)", (r) => r.ipadTurns.turn, 100],
  ["turns", "  iPad, worst (ms)", (r) => r.ipadTurns.worst, 200],
  ["turns", "tap until the pressed control shows, 4x, phone (ms)", (r) => r.phoneTurns.press, 100],
  ["turns", "  iPad (ms)", (r) => r.ipadTurns.press, 100],
  ["first", "first visit, until the menu takes a tap, 4x (ms)", (r) => r.first.menu, 2500],
  ["first", "  bytes at the server by then (KB)", (r) => r.first.bytes / 1000],
  ["first", "  stored for a start with no network after (ms)", (r) => r.first.installed ?? Infinity, 27_000],
  ["first", "offline start after a first visit cut short at 27 s (1 = starts)", (r) => Number(r.first.startsOffline), -1],
  ["memory", "memory of the page's process, after half the meiosis lessons (MB)", (r) => r.memory.half / MB],
  ["memory", "  after all of them (MB)", (r) => r.memory.whole / MB, 250],
  ["memory", "  rise over the second half (MB)", (r) => (r.memory.whole - r.memory.half) / MB, 25],
];

const [after, before] = await measure([options.now ?? join(build, "web"), ...(options.before ? [options.before] : [])]);
await browser.close();

const show = (value) => (value === null || value === undefined || Number.isNaN(value) ? "-" : value === Infinity ? "never" : value.toFixed(value < 10 ? 1 : 0));
let over = 0;
console.log(["figure", "limit", ...(before ? ["before"] : []), "now", ...(before ? ["before/now"] : [])].join("\t"));
for (const [, name, figure, limit] of rows.filter(([step]) => only.includes(step))) {
  const now = figure(after);
  // A negative limit asks for a figure of at least its size.
  const isOver = limit !== undefined && (limit < 0 ? now < -limit : !(now <= limit));
  over += isOver;
  const then = before && figure(before);
  const ratio = before && then > 0 && now > 0 && Number.isFinite(then) && Number.isFinite(now) && limit >= 0 ? `${(then / now).toFixed(1)}x` : "";
  console.log([name, limit === undefined ? "" : limit < 0 ? `>= ${-limit}` : limit, ...(before ? [show(then)] : []), show(now),
    ...(isOver ? ["OVER"] : []), ratio].join("\t"));
}
console.log(`${over} figure${over === 1 ? "" : "s"} over the limit`);
process.exitCode = over > 0 ? 1 : 0;

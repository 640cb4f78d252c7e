// The phone build in a real browser. Screenshots are left in build/screenshots/.

import assert from "node:assert/strict";
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { after, test } from "node:test";
import { Visit, build, devices, launch, probe, serve, sleep } from "./visit.js";

const browser = await launch();
after(() => browser.close());
const screenshots = join(build, "screenshots");
mkdirSync(screenshots, { recursive: true });

/** A test with a server and a visitor of its own. The page may raise no error and lack no file. */
function visiting(name, device, body, server = {}) {
  test(name, async () => {
    const site = await serve(server);
    const visit = await Visit.prepare(browser, device);
    await visit.page.addInitScript(() => document.addEventListener("securitypolicyviolation",
      (event) => console.log(`Cannot use ${event.blockedURI}: the page's policy forbids it`)));
    visit.context.on("request", (request) => request.url().startsWith(site.address) || visit.errors.push(request.url()));
    try {
      await body(visit, site);
      assert.deepEqual([...visit.errors, ...visit.lines.filter((line) => line.startsWith("Cannot"))], []);
    } finally {
      await visit.context.close();
      site.close();
    }
  });
}

const at = (dx, dy) => [240 + dx, 160 + dy];
const count = (visit, line) => visit.lines.filter((any) => any === line).length;
const shoot = (visit, name) => visit.page.screenshot({ path: join(screenshots, `${name}.png`) });

// The chromosomes topic: for each page its taps (one place) and drags (two).
const karyotype = [
  [58, -116, 200], [39, -11, 179], [-29, -99, 125], [77, -51, 105], [-49, -116, 75], [-46, -28, 55], [-26, -64, 25],
  [34, -120, 5], [-85, -50, -27], [-9, -35, -47], [67, -119, -79], [-35, 10, -99], [30, -32, -129], [-46, -138, -149],
  [8, -105, -179], [48, 0, -199]];
const activities = [
  [[at(20, -32)]], [[at(-14, -63)]], [[at(0, -32)]],
  karyotype.map(([x, y, slot]) => [at(x, y), at(slot, 76)]),
  [[at(60, -50), at(185, -50)], [at(60, -90), at(-60, -50)]],
  [[at(-18, 28), at(-126, 42)], [at(-18, 28), at(126, 42)], [at(-18, 28), at(94, 42)], [at(18, 46), at(-94, 58)]],
  [[at(200, -30), at(101, 28)], [at(200, -30), at(-35, 28)], [at(200, 40), at(-170, 28)]]];
const questions = [
  [[at(-160, -46)]], [[at(0, 60), at(-25, -10)], [at(0, 100), at(160, 90)]], [[at(-170, -60)]],
  [[at(-65, 97), [137, 132]], [at(65, 97), [343, 132]]], [[at(-113, 87)]], [[at(-170, 80)]], [[at(-170, -25)]],
  [[at(-170, -60)]]];

// Each gesture comes once the screen has drawn what the one before it started, as a student's would: a press
// while a picture that the screen shows is still on its way is not taken.
async function solve(visit, gestures) {
  for (const [from, to] of gestures) {
    await visit.drag(from, to);
    await visit.wait(0);
  }
  await visit.wait(6000);
}

for (const name of ["phone", "tablet"]) {
  visiting(`a ${name} goes from Learn through Interact to the score, and shares it`, devices[name], async (visit, site) => {
    await visit.page.addInitScript(() => {
      navigator.canShare = () => true;
      navigator.share = async ({ text, files }) => console.log(`Shared ${files[0].name}, ${files[0].size > 1000}: ${text}`);
    });
    await visit.open(site);
    await visit.takeClock();
    await visit.wait(0);
    await shoot(visit, `${name}-menu`);
    await visit.turnTo("c_0_1_12");
    await visit.wait(5000);
    await shoot(visit, `${name}-lesson`);
    await visit.next();
    await visit.wait(300);

    await visit.choose("interact");
    for (const gestures of activities) await solve(visit, gestures);
    await visit.next();
    await visit.wait(300);

    await visit.choose("test");
    for (const gestures of questions) {
      await solve(visit, gestures);
      if (gestures !== questions.at(-1)) await visit.next();
    }
    await shoot(visit, `${name}-score`);
    await visit.tap([visit.screen.left + 268, visit.screen.bottom - 31]);
    await visit.wait(0);
    assert.ok(visit.lines.includes("Result: 100 % (8 out of 8)"), visit.lines.at(-1));
    assert.match(visit.lines.at(-1), /^Shared Icon.png, true: I just scored 100 % .* at\n\S+$/);
  });
}

visiting("a second finger does not disturb a drag", devices.phone, async (visit, site) => {
  await visit.open(site);
  await visit.takeClock();
  await visit.enter(1, "test");
  await solve(visit, questions[0]);
  await visit.next();

  const [[home, blank], other] = questions[1];
  await visit.fingers("touchStart", home);
  await visit.fingers("touchStart", home, [...other[0], 1]);
  await visit.fingers("touchMove", blank, [...at(-100, 100), 1]);
  await visit.fingers("touchEnd", [...at(-100, 100), 1]);
  await visit.fingers("touchEnd");
  await solve(visit, [other]);
  assert.equal(count(visit, "Incorrect Number: 0"), 2);
});

const upright = { ...devices.phone, viewport: { width: 390, height: 844 } };
visiting("a phone that starts upright fills the screen once turned, and keeps its back key", upright, async (visit, site) => {
  await visit.open(site);
  await visit.takeClock();
  await visit.page.setViewportSize(devices.phone.viewport);
  // Painted at the pictures' own resolution, 2 canvas pixels to a unit, not at 3 screen pixels to a CSS pixel.
  await visit.page.waitForFunction(() => document.querySelector("canvas").width === 1385);
  await visit.enter(1, "interact");
  await visit.page.evaluate(() => new Promise((resolve) => (addEventListener("popstate", resolve), history.back())));
  await solve(visit, activities[0]);
  assert.equal(count(visit, "Back key ignored"), 1);
  assert.equal(count(visit, "Page number:\t2"), 1);
});

// The resolution nearest to the pictures' size on the canvas: a phone's canvas has 2.44 pixels to a unit, made 2
// by a canvas a fifth smaller, the plain screen 2, the tablet's 4.27, made 4 by a canvas a sixteenth smaller.
// What the entry page fetches ahead must be what the module then chooses. Where the canvas has the files' own
// resolution, they are decoded with no resampling, which would cost more than the decoding.
for (const [name, suffix, canvasWidth, scale, isResampled] of [["phone", "@2x", 1385, 2, false],
  ["tablet", "@4x", 1920, 4, false], ["plain", "@2x", 960, 2, false]]) {
  visiting(`a ${name} fetches its pictures at ${suffix} only, from the first screen on`, devices[name], async (visit, site) => {
    await visit.page.addInitScript(() => {
      const post = Worker.prototype.postMessage;
      globalThis.resampled = [];
      Worker.prototype.postMessage = function (message, ...rest) {
        if (message?.blob) resampled.push("resizeWidth" in message.resize);
        return post.call(this, message, ...rest);
      };
    });
    await visit.open(site);
    const pictures = site.asked.filter((asked) => asked.endsWith(".webp"));
    assert.ok(pictures.length > 0);
    assert.deepEqual(pictures.filter((asked) => !asked.endsWith(`${suffix}.webp`)), []);
    assert.equal(await visit.page.evaluate(() => document.querySelector("canvas").width), canvasWidth);
    // The first screen's pictures may be decoded before the module has said how large the screen is: a
    // lesson's are decoded after.
    const [{ objects }] = probe(["run", "c_0_1_1"], "dump\n").trim().split("\n").slice(-1).map((line) => JSON.parse(line));
    const { resampled, sizes } = await visit.page.evaluate(async (paths) => {
      const { pictures } = await import(document.querySelector("script[src]").src);
      globalThis.resampled = [];
      for (const path of paths) pictures.get(path);
      await pictures.whenReady();
      return { resampled, sizes: paths.map((path) => [pictures.sizes[path], [pictures.get(path).width, pictures.get(path).height]]) };
    }, [...new Set(objects.filter((seen) => seen.file).map((seen) => seen.file))]);
    assert.ok(resampled.length > 0);
    assert.deepEqual(new Set(resampled), new Set([isResampled]));
    for (const [units, pixels] of sizes) assert.deepEqual(pixels, units.map((side) => Math.round(side * scale)));
  });
}

visiting("the page may fetch from its own site only", devices.plain, async (visit, site) => {
  await visit.open(site);
  const elsewhere = site.address.replace("127.0.0.1", "localhost");
  assert.equal(await visit.page.evaluate((address) => fetch(address).then(() => "fetched", () => "refused"), elsewhere), "refused");
  await until(() => visit.lines.some((line) => line.startsWith("Cannot use")));
  assert.deepEqual(expect(visit, (line) => line.startsWith("Cannot use")), [`Cannot use ${elsewhere}: the page's policy forbids it`]);
});

visiting("the controls keep clear of a notch", devices.phone, async (visit, site) => {
  await visit.devtools.send("Emulation.setSafeAreaInsetsOverride", { insets: { left: 200 } });
  await visit.open(site);
  await visit.takeClock();
  const centreOfSafeArea = (200 + 844) / 2;
  await visit.page.touchscreen.tap(820, 146); // Chromosomes, against the right edge
  await visit.wait(250);
  await visit.page.touchscreen.tap(centreOfSafeArea - 130 * visit.screen.scale + 60, 231); // Test, if all has moved right
  await visit.wait(270);
  assert.equal(count(visit, "Analytics: Chromosomes --> Test --> Start --> nil"), 1);
});

const versionOf = () => readdirSync(join(build, "web")).find((name) => /^[0-9a-f]{12}$/.test(name));
const storedBuilds = (visit) => visit.page.evaluate(() => caches.keys());
const running = (visit) => visit.page.evaluate(() => document.querySelector("script[src]").src);

/** Waits until `done` answers true, for at most 30 s. */
async function until(done) {
  for (let tries = 0; !(await done()); ++tries) {
    assert.ok(tries < 300, "waited too long");
    await sleep(100);
  }
}

/** Answers the files of this build as those of a build named "newer", its entry page allowing its own script. */
function serveNewerBuild(site, version) {
  const digest = (script) => `'sha256-${createHash("sha256").update(script).digest("base64")}'`;
  site.rewrites = (name) => name.replace("newer", version);
  site.edits = (name, body) => {
    if (name !== "index.html") return body;
    const page = body.toString();
    const script = (text) => text.match(/<script>(.*?)<\/script>/s)[1];
    const newer = page.replaceAll(version, "newer");
    return newer.replace(digest(script(page)), digest(script(newer)));
  };
}

/** Takes the lines out that the test expects, so that the visit is not failed for them. */
function expect(visit, isExpected) {
  const lines = visit.lines.filter(isExpected);
  visit.lines = visit.lines.filter((line) => !isExpected(line));
  return lines;
}

// How often the server may be asked: three tries, but the browser itself asks again for a dropped connection, for
// the worker and on its own, a varying number of times (from 9 to 11 requests in all has been seen).
const answers = [
  ["403", (site) => (site.status = (name) => (name.includes("kernelhiglight") ? 403 : 200)), 3],
  ["500", (site) => (site.status = (name) => (name.includes("kernelhiglight") ? 500 : 200)), 3],
  ["a dropped connection", (site) => (site.refuses = (name) => name.includes("kernelhiglight")), 12],
];
for (const [answer, refuse, most] of answers) {
  visiting(`a picture answered with ${answer} is missing, once, and the lesson goes on`, devices.phone, async (visit, site) => {
    refuse(site);
    await visit.open(site);
    await visit.takeClock();
    await visit.tap([460, 120]);
    await visit.wait(250);
    await visit.tap([264, 60]);
    await visit.wait(250);
    await visit.takeClock(false);
    await visit.tap([427, 290]);
    await visit.page.waitForEvent("console", { predicate: (line) => line.text() === "End of Page Routine", timeout: 60_000 });
    assert.deepEqual(expect(visit, (line) => line.startsWith("Cannot")), ["Cannot load class/img_0_1/kernelhiglight.png"]);
    const asked = site.asked.filter((name) => name.includes("kernelhiglight")).length;
    assert.ok(asked > 0 && asked <= most, `asked ${asked} times`);
  });
}

visiting("a first visit cut short once the menu shows is enough to start with no network", devices.plain, async (visit, site) => {
  site.refuses = (name) => name.includes("class/"); // no lesson had come yet
  await visit.open(site);
  await visit.reach("installed");

  site.refuses = () => true;
  await visit.context.setOffline(true);
  await visit.open(site);
  await visit.takeClock();
  await visit.enter(4, "learn");
  await visit.wait(20_000);
  assert.equal(count(visit, "End of Page Routine"), 1);
  // Each picture of the lesson is missing, and said to be once; those of the menus are there.
  const missing = expect(visit, (line) => line.startsWith("Cannot"));
  assert.ok(missing.length > 0 && missing.every((line) => line.startsWith("Cannot load class/img_3_1/")), missing.join());
  assert.equal(new Set(missing).size, missing.length);
});

// However much the server packs as it sends, the module comes once, and is kept for a start with no network.
for (const [server, packs] of [["packs all it can", undefined], ["packs only its pages", [".html"]], ["packs nothing", []]]) {
  visiting(`a first visit to a server that ${server} fetches the module once and starts with no network after`, devices.plain, async (visit, site) => {
    await visit.open(site);
    await visit.reach("installed");
    const modules = site.asked.filter((name) => name.includes("sporivex.wasm"));
    assert.equal(modules.length, new Set(modules).size, modules.join());

    site.refuses = () => true;
    await visit.context.setOffline(true);
    await visit.open(site);
    await visit.reach("menu takes touches");
  }, { packs });
}

visiting("a new build takes over only once its shell is stored whole", devices.plain, async (visit, site) => {
  const version = versionOf();
  // Storing takes a while on a busy phone: a file is given out before it is stored.
  await visit.page.addInitScript(() => {
    const put = Cache.prototype.put;
    Cache.prototype.put = function (...entry) {
      return new Promise((resolve) => setTimeout(resolve, 300)).then(() => put.apply(this, entry));
    };
  });
  await visit.open(site);
  await visit.reach("installed");
  // It arrives during the visit, one of its files not yet in place; the visit goes on as it was.
  serveNewerBuild(site, version);
  site.refuses = (name) => name === "newer/decoder.js";
  await visit.takeClock();
  await visit.enter(4, "learn");
  await visit.wait(20_000);
  assert.equal(count(visit, "End of Page Routine"), 1);

  // Started again, it tries the new build once more, in vain, and keeps nothing of it.
  await visit.open(site);
  assert.match(await running(visit), new RegExp(version));
  await visit.reach("new build not stored");
  assert.deepEqual(await storedBuilds(visit), [`sporivex /some/where/ /some/where/${version}/`]);

  site.refuses = () => false;
  await visit.open(site);
  await visit.reach("new build stored");
  assert.match(await running(visit), new RegExp(version));
  await visit.open(site);
  assert.match(await running(visit), /newer/);
  await visit.reach("installed"); // which lets go of the build before
  assert.deepEqual(await storedBuilds(visit), ["sporivex /some/where/ /some/where/newer/"]);
});

visiting("with the storage full it runs online, says so once, and keeps the last whole build", devices.plain, async (visit, site) => {
  const version = versionOf();
  await visit.open(site);
  await visit.reach("everything is fetched");
  const { usage } = await visit.page.evaluate(() => navigator.storage.estimate());
  await visit.devtools.send("Storage.overrideQuotaForOrigin", { origin: new URL(site.address).origin, quotaSize: usage + 20_000 });

  serveNewerBuild(site, version);
  await visit.open(site);
  await until(() => visit.lines.some((line) => line.startsWith("Cannot keep")));
  await visit.takeClock();
  await visit.enter(2, "learn");
  await visit.wait(20_000);
  assert.equal(count(visit, "End of Page Routine"), 1);
  assert.deepEqual(expect(visit, (line) => line.startsWith("Cannot")), ["Cannot keep the app for use with no network: the storage is full"]);
  await visit.reach("new build not stored");
  assert.deepEqual(await storedBuilds(visit), [`sporivex /some/where/ /some/where/${version}/`]);

  site.refuses = () => true;
  await visit.context.setOffline(true);
  await visit.open(site);
  assert.match(await running(visit), new RegExp(version));
});

visiting("the pictures that the next lesson adds are decoded before the student turns to it", devices.phone, async (visit, site) => {
  await visit.open(site);
  await visit.reach("everything is fetched");
  await visit.takeClock();
  await visit.enter(1, "learn");
  await visit.wait(20_000);
  await sleep(1000); // time on the page with nothing else to do
  await visit.tap([visit.screen.right - 24, visit.screen.bottom - 33]);
  // The turn, as far as the frame that shows the next lesson: its parents and arrows are new.
  const isLate = await visit.page.evaluate(async () => {
    app.passTime(20);
    app.draw(true);
    return (await import(document.querySelector("script[src]").src)).pictures.areLate;
  });
  assert.equal(count(visit, "Next Button"), 1);
  assert.equal(isLate, false);
});

// Pages whose moving pictures are mostly transparent, beside labels that fade in on lines at a slant.
for (const [page, time] of [["c_2_1_35_3", 2500], ["c_1_1_22", 3000], ["c_2_1_36", 3000]]) {
  visiting(`a lesson painted only where it changes looks as it does painted whole: ${page}`, devices.phone, async (visit, site) => {
    await visit.open(site);
    await visit.takeClock();
    await visit.turnTo(page);
    await visit.takeClock(false);
    await sleep(time);
    await visit.takeClock();
    await sleep(200);
    const share = await visit.page.evaluate(async () => {
      const canvas = document.querySelector("canvas");
      const pixels = () => {
        const copy = new OffscreenCanvas(canvas.width, canvas.height).getContext("2d");
        copy.drawImage(canvas, 0, 0);
        return copy.getImageData(0, 0, canvas.width, canvas.height).data;
      };
      const touchedUp = pixels();
      canvas.dispatchEvent(new Event("contextrestored")); // paints the whole screen afresh
      await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      return pixels().filter((value, i) => Math.abs(value - touchedUp[i]) > 48).length / touchedUp.length;
    });
    assert.ok(share < 0.001, `${share} of the screen differs`);
  });
}

/** Runs in the page: the share of pixels that differ plainly between the canvas and a PNG. */
async function shareDiffering(base64) {
  const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (letter) => letter.charCodeAt(0))]));
  const [ours, theirs] = [document.querySelector("canvas"), bitmap].map((source) => {
    const context = new OffscreenCanvas(960, 490).getContext("2d"); // the page, above the narration
    context.drawImage(source, 0, 0);
    return context.getImageData(0, 0, 960, 490).data;
  });
  return ours.filter((value, i) => Math.abs(value - theirs[i]) > 48).length / ours.length;
}

for (const [kind, page, time] of [["masked", "c_0_1_1", 1900], ["feathered", "c_1_1_22", 3000], ["tinted", "c_1_1_19", 2400], ["mirrored", "c_2_1_35_3", 4000],
  ["picture-masked", "c_3_1_19", 400]]) {
  visiting(`a ${kind} page looks as it does on the desktop`, devices.plain, async (visit, site) => {
    const desktop = join(screenshots, `${kind}-desktop.png`);
    probe(["run", page], `wait ${time}\nshot ${desktop}\n`);
    await visit.open(site);
    await visit.takeClock();
    await visit.turnTo(page);
    await visit.wait(time);
    await shoot(visit, `${kind}-browser`);
    const share = await visit.page.evaluate(shareDiffering, readFileSync(desktop, "base64"));
    assert.ok(share < 0.004, `${share} of the picture differs`);
  });
}

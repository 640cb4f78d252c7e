// The phone build in Chromium: the start on a slow link, the busiest lesson on a slow processor, and the
// size of the whole download. Run as: node bench/browser.js [LESSON]

import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { Visit, build, devices, launch, serve, sleep } from "../tests/web/visit.js";

const browser = await launch();
const site = await serve();

async function start() {
  const visit = await Visit.prepare(browser, devices.phone);
  const bytesPerSecond = 1.6e6 / 8;
  await visit.devtools.send("Network.enable");
  await visit.devtools.send("Network.emulateNetworkConditions",
    { offline: false, latency: 150, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond });
  await visit.open(site);
  const time = await visit.reach("menu takes touches");
  const bytes = await visit.page.evaluate((until) => performance.getEntries()
    .filter((entry) => entry.responseEnd <= until).reduce((sum, entry) => sum + entry.transferSize, 0), time);
  console.log(`Topic menu takes touches after ${Math.round(time)} ms and ${Math.round(bytes / 1000)} KB`);
  await visit.context.close();
}

async function frames(lesson) {
  const visit = await Visit.prepare(browser, devices.phone);
  await visit.page.addInitScript(() => {
    const request = requestAnimationFrame;
    globalThis.frameTimes = [];
    globalThis.requestAnimationFrame = (work) => request(() => {
      const begun = performance.now();
      work();
      frameTimes.push(performance.now() - begun);
    });
  });
  await visit.open(site);
  await visit.reach("everything is fetched");
  await visit.takeClock();
  await visit.turnTo(lesson);
  await visit.devtools.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await visit.page.evaluate(() => (frameTimes.length = 0));
  await visit.takeClock(false);
  await visit.tap([240, 100]); // wakes the page's own loop
  await sleep(6000);
  const times = (await visit.page.evaluate(() => frameTimes)).sort((a, b) => a - b);
  const percentile = (share) => times[Math.floor(share * times.length)].toFixed(1);
  console.log(`${lesson}, processor throttled 4 times: ${times.length} frames, median ${percentile(0.5)} ms, ` +
    `95th percentile ${percentile(0.95)} ms`);
  await visit.context.close();
}

function downloads() {
  const web = join(build, "web");
  const files = readdirSync(web, { recursive: true }).filter((name) => name.includes(".") && !/\.(wasm|json)$/.test(name));
  for (const suffix of ["", "@3x", "@2x", "@4x"]) {
    const needed = files.filter((name) => !name.endsWith(".webp") || (name.match(/@\dx/)?.[0] ?? "") === suffix);
    const bytes = needed.reduce((sum, name) => sum + statSync(join(web, name)).size, 0);
    console.log(`Whole download with ${suffix || "plain"} pictures: ${(bytes / 1e6).toFixed(1)} MB`);
  }
}

await start();
await frames(process.argv[2] ?? "c_2_1_35_3"); // the page that build/bin/bench finds busiest
downloads();
await browser.close();
site.close();

// The files of this build: fetched until they arrive, and kept for a start with no network.

const folder = new URL("./", import.meta.url);
const home = new URL("../", folder);
const cachePrefix = `sporivex ${home.pathname} `;
const cacheName = cachePrefix + folder.pathname;
// A page that is not served securely has no cache; the files then last only for this visit.
const cache = globalThis.caches?.open(cacheName).catch(() => null);
const downloads = new Map();

const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function download(name, standIns) {
  const url = new URL(name, folder);
  for (let pause = 250; ; pause = Math.min(2 * pause, 4000)) {
    try {
      const stored = await (await cache)?.match(url);
      const early = earlyFetches.get(url.href);
      earlyFetches.delete(url.href);
      const response = stored ?? (await early) ?? (await fetch(url));
      if (response.status === 404) return null;
      if (response.ok) {
        const blob = await response.blob();
        const copy = new Response(blob, { headers: { "Content-Type": blob.type } });
        if (!stored) await (await cache)?.put(url, copy).catch(() => {});
        return blob;
      }
    } catch {
      for (const standIn of standIns) {
        const stored = await (await cache)?.match(new URL(standIn, folder));
        if (stored) return stored.blob();
      }
    }
    await sleep(pause);
  }
}

/** The file as a blob, or null if the server has none. With no network, a stored stand-in will do. */
export function file(name, standIns = []) {
  if (!downloads.has(name)) downloads.set(name, download(name, standIns));
  return downloads.get(name);
}

/** A response with a file that the build has also packed. */
export async function unpacked(name) {
  if (!globalThis.DecompressionStream) return new Response(await file(name));
  return new Response((await file(`${name}.packed`)).stream().pipeThrough(new DecompressionStream("gzip")));
}

/** Once `fetchAll` has brought the content, this build takes the place of any other that is stored. */
export async function keepForOffline(fetchAll) {
  const entryPage = document.documentElement.outerHTML;
  const worker = navigator.serviceWorker?.register(new URL("worker.js", home)).catch(() => null);
  await fetchAll();
  for (const link of document.querySelectorAll("link[rel=modulepreload], link[rel=manifest]")) await file(link.href);
  if (!(await worker) || !(await cache)) return;

  await navigator.serviceWorker.ready;
  await (await cache).put(home, new Response(`<!doctype html>${entryPage}`, { headers: { "Content-Type": "text/html" } }));
  for (const name of await caches.keys()) {
    if (name.startsWith(cachePrefix) && name !== cacheName) await caches.delete(name);
  }
}

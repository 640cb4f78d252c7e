// The files of a build: fetched with patience but not forever, and kept for a start with no network.
//
// Each build keeps its files in a cache of its own. The build whose cache also holds the entry page is the
// installed one, which worker.js starts; a build becomes installed once its shell, all it needs to start and
// to reach every topic, is stored whole. Pictures are stored as they are first used, and the rest while online.

const home = new URL("../", import.meta.url);
const cachePrefix = `sporivex ${home.pathname} `;
const tries = 3;
const patienceMilliseconds = 15_000; // for an answer to begin, and then for each part of it
const partBytes = 65_536; // a part of an answer, as the browser reads it
const headers = (blob) => ({ headers: { "Content-Type": blob.type } });
// Marks what the page asks the network for itself, having looked in the store: worker.js lets it pass, as an
// answer that the worker carries takes room in the page's process that it keeps.
const fromNetwork = { headers: { "Sporivex-Unstored": "1" } };

/** What the entry page has already asked the network for. */
function earlyFetch(url) {
  const asked = typeof earlyFetches === "undefined" ? undefined : earlyFetches.get(url.href);
  if (asked) earlyFetches.delete(url.href);
  return asked;
}

/** Files of another name that were given in place of one that could not be had. */
export const standsIn = new WeakSet();

let isStoring = true; // until the storage is found full
const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

/** The answer's body, or its status if it is an error; throws when it does not come in time. */
async function fetchOnce(url, early) {
  const watch = new AbortController();
  const givenUp = new Promise((_, reject) => watch.signal.addEventListener("abort", () => reject(new Error("no answer"))));
  givenUp.catch(() => {});
  let timer;
  const restart = (milliseconds = patienceMilliseconds) => {
    clearTimeout(timer);
    timer = setTimeout(() => watch.abort(), milliseconds);
  };
  restart();
  try {
    const response = await Promise.race([early ?? fetch(url, { ...fromNetwork, signal: watch.signal }), givenUp]);
    if (!response) throw new Error("no answer");
    if (!response.ok) return { status: response.status };
    const length = Number(response.headers.get("Content-Length"));
    if (length > 0) {
      // A body that the browser gathers itself stays in the browser's own process. One read here part by part
      // is copied into the page's process, which holds the copy for as long as the file is kept: some 30 MB
      // once every picture has come. It may take the patience of all its parts.
      restart(patienceMilliseconds * Math.ceil(length / partBytes));
      return { blob: await Promise.race([response.blob(), givenUp]) };
    }
    const reader = response.body.getReader();
    const parts = [];
    for (;;) {
      const { done, value } = await Promise.race([reader.read(), givenUp]);
      if (done) break;
      parts.push(value);
      restart();
    }
    return { blob: new Blob(parts, { type: response.headers.get("Content-Type") ?? "" }) };
  } finally {
    clearTimeout(timer);
    watch.abort();
  }
}

class Build {
  #downloads = new Map();
  #missing = new Set(); // asked for often enough in this visit
  #keeping = new Set(); // files on their way into the cache

  constructor(folder) {
    this.folder = folder;
    this.cacheName = cachePrefix + folder.pathname;
    // A page that is not served securely has no cache; the files then last only for this visit.
    this.cache = globalThis.caches?.open(this.cacheName).catch(() => null) ?? Promise.resolve(null);
  }

  async stored(name) {
    return (await (await this.cache)?.match(new URL(name, this.folder)))?.blob();
  }

  /** Keeps a file; answers whether it could. */
  keep(url, response) {
    const kept = this.#put(url, response);
    this.#keeping.add(kept);
    kept.finally(() => this.#keeping.delete(kept));
    return kept;
  }

  /** Resolves once the files now on their way into the cache are in it, or have failed to be. */
  #kept() {
    return Promise.all(this.#keeping);
  }

  async #put(url, response) {
    const cache = await this.cache;
    if (!cache || !isStoring) return false;
    try {
      await cache.put(url, response);
      return true;
    } catch (error) {
      if (isStoring) console.log(`Cannot keep the app for use with no network: ${error.name === "QuotaExceededError" ? "the storage is full" : error.message}`);
      isStoring = false;
      return false;
    }
  }

  async #download(name, standIns) {
    const url = new URL(name, this.folder);
    const stored = await this.stored(name);
    if (stored) return stored;
    for (let attempt = 1; attempt <= tries && navigator.onLine !== false && !this.#missing.has(name); ++attempt) {
      const early = earlyFetch(url);
      const answer = await fetchOnce(url, early).catch(() => ({}));
      if (answer.blob) {
        this.keep(url, new Response(answer.blob, headers(answer.blob)));
        return answer.blob;
      }
      if (attempt < tries) await sleep(500 * attempt);
      else this.#missing.add(name);
    }
    for (const standIn of standIns) {
      const other = await this.stored(standIn);
      if (other) {
        standsIn.add(other);
        return other;
      }
    }
    return null;
  }

  /** The file as a blob, or null if it cannot be had. With no network, a stored stand-in will do. */
  file(name, standIns = []) {
    if (!this.#downloads.has(name)) {
      const download = this.#download(name, standIns);
      this.#downloads.set(name, download);
      download.finally(() => this.#downloads.delete(name));
    }
    return this.#downloads.get(name);
  }

  /**
   * The file as the server packed it on its way (the entry page asked for it), or null. It is kept packed as the
   * build packs it, which is the name that a start with no network asks for.
   */
  async packedOnTheWay(name, answer) {
    const packed = packedName(name);
    const url = new URL(packed, this.folder);
    const { blob } = await fetchOnce(new URL(name, this.folder), answer).catch(() => ({}));
    if (!blob) return null;
    earlyFetch(url); // not needed now
    const kept = this.keep(url, new Response(blob.stream().pipeThrough(new CompressionStream("gzip"))));
    // Asked for meanwhile, it comes from the store once kept.
    const later = kept.then(() => this.#download(packed, []));
    this.#downloads.set(packed, later);
    later.finally(() => this.#downloads.delete(packed));
    return blob;
  }

  /** Stores the files of `shell` and then the entry page, and so takes the place of any other build. */
  async install(shell, entryPage) {
    const queue = [...shell];
    const fetchSome = async () => {
      while (queue.length > 0) await this.file(queue.shift());
    };
    await Promise.all([fetchSome(), fetchSome(), fetchSome()]);
    // A file is given out as soon as it has come, before it is stored.
    await this.#kept();
    const cache = await this.cache;
    const isWhole = async () => (await Promise.all(shell.map((name) => cache.match(new URL(name, this.folder))))).every(Boolean);
    if (!cache || !(await isWhole())) return false;
    const isKept = (await cache.match(home)) !== undefined;
    if (!isKept && !(await this.keep(home, new Response(entryPage, { headers: { "Content-Type": "text/html" } })))) return false;
    // The build that runs now may still need its own files; the next start removes them.
    for (const name of await caches.keys()) {
      if (!name.startsWith(cachePrefix) || name === this.cacheName) continue;
      if (name === running.cacheName) await (await caches.open(name)).delete(home);
      else await caches.delete(name);
    }
    return true;
  }

  async forget() {
    await this.#kept();
    await globalThis.caches?.delete(this.cacheName);
  }
}

const running = new Build(new URL("./", import.meta.url));

export const file = (name, standIns) => running.file(name, standIns);

/** The names that `unpacked` fetches. */
export const packedName = (name) => (globalThis.DecompressionStream ? `${name}.packed` : name);

/** A response with a file that the build has also packed. */
export async function unpacked(name, build = running) {
  const onTheWay = build === running && earlyFetch(new URL(name, build.folder));
  const packedByServer = onTheWay && (await build.packedOnTheWay(name, onTheWay));
  if (packedByServer) return new Response(packedByServer);
  const blob = await build.file(packedName(name));
  if (!blob) throw new Error(`Cannot load ${name}`);
  if (!globalThis.DecompressionStream) return new Response(blob);
  return new Response(blob.stream().pipeThrough(new DecompressionStream("gzip")));
}

/** The build that the server now has, if it is another. */
async function newerBuild() {
  if (navigator.onLine === false) return null;
  const answer = await fetchOnce(new URL("?latest", home)).catch(() => ({}));
  const text = await answer.blob?.text();
  const version = text?.match(/<script type="module" src="([0-9a-z]+)\/app\.js">/)?.[1];
  if (!version || new URL(`${version}/`, home).href === running.folder.href) return null;
  return { build: new Build(new URL(`${version}/`, home)), entryPage: text };
}

/**
 * Keeps this build for a start with no network once the files of `shell` are stored, then fetches `rest` while
 * online; then stores a newer build, if the server has one. `shell` lists the files as this build names them.
 */
export async function keepForOffline(shell, rest, shellOf) {
  const entryPage = `<!doctype html>${document.documentElement.outerHTML}`;
  const worker = await navigator.serviceWorker?.register(new URL("worker.js", home)).catch(() => null);
  if (!worker) return;
  await navigator.serviceWorker.ready;
  if (await running.install(shell, entryPage)) performance.mark("installed");
  await rest();

  const newer = await newerBuild();
  if (!newer) return;
  const newShell = await shellOf(newer.build).catch(() => null);
  if (newShell && (await newer.build.install(newShell, newer.entryPage))) {
    performance.mark("new build stored");
  } else {
    await newer.build.forget();
    performance.mark("new build not stored");
  }
}

/** Runs `job` for each of `names`, a few at a time and while online. */
export async function fetchInTurn(names, job) {
  const queue = [...names];
  const work = async () => {
    while (queue.length > 0 && navigator.onLine !== false && isStoring) await job(queue.shift());
  };
  await Promise.all([work(), work(), work()]);
}

export { running as build };

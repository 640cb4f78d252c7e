import { file, standsIn } from "./store.js";

const suffixes = ["@4x", "@2x", "@3x", ""];
// Bounded as on the desktop, but tighter: a phone's browser holds each bitmap in the page's own process, beside
// the canvas, and pictures are decoded at the size shown, so far fewer bytes hold the same pages. A page's
// pictures take bytes in proportion to the canvas: the budget holds about ten screens' worth, and never more
// than 56 MB.
const mostBytes = 56e6;
const screensKept = 10;
const mostCopies = 6; // sizes of one picture at a time; more, and its size is changing from frame to frame
const restlessMilliseconds = 3000;
const mostAhead = 8; // pictures decoded ahead for the next page

/** Resolves when the page's thread has nothing else to do, or after a while if it never has. */
const idle = () => new Promise((resolve) => (globalThis.requestIdleCallback ? requestIdleCallback(resolve, { timeout: 100 }) : setTimeout(resolve, 50)));

// Decoders on threads of their own, a few so that a page's pictures decode side by side. Where one cannot
// start, the page decodes its pictures itself.
const decoderCount = 2;
const decoders = [];
const waiting = new Map(); // by number: what to decode, and where to answer
let lastJob = 0;
let canDecodeApart = typeof Worker !== "undefined";

function startDecoders() {
  for (let i = 0; i < decoderCount; ++i) {
    const decoder = new Worker(new URL("decoder.js", import.meta.url), { type: "module" });
    decoder.addEventListener("message", ({ data: { id, bitmap, error } }) => {
      const job = waiting.get(id);
      waiting.delete(id);
      if (bitmap) job.resolve(bitmap);
      else job.reject(new Error(error));
    });
    decoder.addEventListener("error", decodeHere);
    decoders.push(decoder);
  }
}

/** Gives up on the decoders, and decodes what they were asked for here. */
function decodeHere() {
  canDecodeApart = false;
  for (const decoder of decoders.splice(0)) decoder.terminate();
  for (const [id, job] of waiting) {
    waiting.delete(id);
    createImageBitmap(job.blob, job.resize).then(job.resolve, job.reject);
  }
}

function decode(blob, resize) {
  if (!canDecodeApart) return createImageBitmap(blob, resize);
  if (decoders.length === 0) startDecoders();
  return new Promise((resolve, reject) => {
    const id = ++lastJob;
    waiting.set(id, { blob, resize, resolve, reject });
    decoders[id % decoders.length].postMessage({ id, blob, resize });
  });
}

/** Decoded pictures at one resolution, and copies of them at the sizes they are shown, within a budget. */
export class Pictures {
  #suffix = "";
  /** Pixels of the files at this resolution to a unit. */
  factor = 1;
  /** Each picture's size on the screen, in units, by path; known once the index has come. */
  sizes = {};
  /** For a picture mostly transparent, the parts of its box that it draws on, in shares of its sides, by path. */
  drawn = new Map();
  #scale = 0;
  #decoded = new Map(); // the one unused for longest comes first
  #late = new Map();
  #unusable = new Set();
  #files = new Map(); // each picture's file at this resolution, once it has come: no store to ask again
  #bytes = 0;
  #budget = mostBytes;
  #frame = 0; // counts the draw lists shown
  #onReady;
  #onChanged;
  #pages = []; // what pages show, and what the page after each adds
  #joined = new Set(); // pictures that joined the display in this task
  #joinedFor = 0; // the frame that they join
  #ahead = []; // what is still to be decoded for the next page
  #aheadFrom = 0; // what the screen has used since this frame, the next page's decoding may not push out
  #decodingAhead = new Map(); // path: the bitmap on its way
  #isAhead = false;

  /** `onReady` is called whenever the last late picture has come, `onChanged` when a bitmap was replaced. */
  constructor(onReady, onChanged) {
    this.#onReady = onReady;
    this.#onChanged = onChanged;
  }

  /**
   * Screen pixels to a unit. Pictures are decoded at the size they are mostly shown, so on a change of screen
   * each is decoded again; until then the old bitmap stands in.
   */
  set scale(scale) {
    const hasChanged = this.#scale && scale !== this.#scale;
    this.#scale = scale;
    if (hasChanged) for (const [path, entry] of this.#decoded) this.#decodeAgain(path, entry);
  }

  /** The canvas's size in pixels, which the budget follows. */
  set canvasPixels(pixels) {
    this.#budget = Math.min(mostBytes, screensKept * 4 * pixels);
    this.#trim();
  }

  get suffix() {
    return this.#suffix;
  }

  /** A guess at the resolution may have decoded pictures before the module chose it; those at another go. */
  set suffix(suffix) {
    if (suffix === this.#suffix) return;
    this.#suffix = suffix;
    this.#files.clear();
    for (const entry of this.#decoded.values()) this.#forget(entry);
    this.#decoded.clear();
  }

  get areLate() {
    return this.#late.size > 0;
  }

  get bytes() {
    return this.#bytes;
  }

  whenReady() {
    return Promise.all(this.#late.values());
  }

  /** The names of the picture's file at this resolution, then at the others. */
  files(path) {
    const at = (suffix) => path.replace(/\.png$/, `${suffix}.webp`);
    return [at(this.suffix), ...suffixes.filter((suffix) => suffix !== this.suffix).map(at)];
  }

  async fetch(path) {
    const known = this.#files.get(path);
    if (known) return known;
    const [suffix, [name, ...standIns]] = [this.#suffix, this.files(path)];
    const blob = await file(name, standIns);
    if (blob && !standsIn.has(blob) && suffix === this.#suffix) this.#files.set(path, blob);
    return blob;
  }

  /**
   * `ahead` lists, for each page whose next page adds pictures, the pictures that the page shows and those that
   * the next page adds, as places in `names`.
   */
  hint(names, ahead) {
    this.#pages = ahead.map(([shown, added]) => ({ shown: shown.map((place) => names[place]), added: added.map((place) => names[place]) }));
  }

  /**
   * The picture has joined the display, and is to be ready for the next frame. Once a page has joined, the
   * pictures that the next page adds are decoded too, one at a time when the page has nothing else to do, while
   * they fit in the budget beside what the screen uses from then on.
   */
  prepare(path) {
    this.get(path);
    this.#touch(path, this.#frame + 1);
    if (this.#joined.size === 0) {
      this.#joinedFor = this.#frame + 1;
      setTimeout(() => this.#lookAhead());
    }
    this.#joined.add(path);
  }

  /** What joined the display at once: if it is a page, the one with the most pictures, all of them among it. */
  #lookAhead() {
    const joined = this.#joined;
    this.#joined = new Set();
    let page;
    for (const known of this.#pages) {
      if (known.shown.length > (page?.shown.length ?? 0) && known.shown.every((path) => joined.has(path))) page = known;
    }
    if (!page) return;
    this.#aheadFrom = this.#joinedFor;
    // Those that are decoded already go last when the cache must give some up, as if this page had used them.
    for (const path of page.added) this.#touch(path, this.#joinedFor);
    this.#ahead = page.added.filter((path) => !this.#decoded.has(path) && !this.#unusable.has(path)).slice(0, mostAhead);
    this.#decodeAhead();
  }

  async #decodeAhead() {
    if (this.#isAhead) return;
    this.#isAhead = true;
    while (this.#ahead.length > 0) {
      await this.whenReady();
      await idle();
      // As many at a time as there are decoders, each on a thread of its own.
      await Promise.all(this.#ahead.splice(0, decoderCount).map((path) => this.#decodeOneAhead(path)));
    }
    this.#isAhead = false;
  }

  async #decodeOneAhead(path) {
    const [suffix, scale, size] = [this.#suffix, this.#scale, this.sizes[path]];
    if (!size || !scale || this.#decoded.has(path) || this.#late.has(path) || this.#unusable.has(path)) return;
    const bytes = 4 * Math.round(size[0] * scale) * Math.round(size[1] * scale);
    if (!this.#makeRoom(bytes, this.#aheadFrom)) {
      this.#ahead = [];
      return;
    }
    const bitmap = this.#bitmap(path);
    this.#decodingAhead.set(path, bitmap);
    const decoded = await bitmap.catch(() => null); // missing: said once the app asks for it
    this.#decodingAhead.delete(path);
    // The app may have asked for it meanwhile, and kept it.
    if (!decoded || this.#decoded.has(path) || this.#late.has(path)) return;
    if (suffix !== this.#suffix || scale !== this.#scale || !this.#makeRoom(bytes, this.#aheadFrom)) decoded.close();
    else this.#keep(path, decoded);
  }

  /** Counts a decoded picture as used in `frame`: it goes last. */
  #touch(path, frame) {
    const entry = this.#decoded.get(path);
    if (!entry) return;
    entry.frame = frame;
    this.#decoded.delete(path);
    this.#decoded.set(path, entry);
  }

  /** A new draw list is to be shown: what it uses stays, even if that is more than the budget. */
  beginFrame() {
    ++this.#frame;
  }

  /** The bitmap, or nothing if it is missing or must first be fetched and decoded. */
  get(path) {
    const entry = this.#decoded.get(path);
    if (entry) {
      entry.frame = this.#frame;
      this.#decoded.delete(path);
      this.#decoded.set(path, entry);
    } else if (!this.#late.has(path) && !this.#unusable.has(path)) {
      this.#late.set(path, this.#decode(path, this.#decodingAhead.get(path)));
    }
    return entry?.bitmap;
  }

  /**
   * A copy of a decoded picture that `make` makes, kept under `key` with the picture; nothing while the picture
   * is seen at a new size in almost every frame, as while it grows.
   */
  copy(path, key, bytes, make, { isLasting = false } = {}) {
    const entry = this.#decoded.get(path);
    if (!entry) return undefined;
    const kept = entry.copies.get(key);
    if (kept) return kept;
    if (!isLasting && performance.now() < entry.restlessUntil) return undefined;
    if (!isLasting && entry.copies.size >= mostCopies) {
      this.#dropCopies(entry);
      entry.restlessUntil = performance.now() + restlessMilliseconds;
      return undefined;
    }
    const made = make();
    entry.copies.set(key, made);
    entry.bytes += bytes;
    this.#bytes += bytes;
    this.#trim();
    return made;
  }

  /**
   * The picture at the size it is shown at its own size, if that is known. A file that has come before goes to
   * a decoder at once, while the app may still be making the page that asked for it.
   */
  #bitmap(path) {
    const known = this.#files.get(path);
    return known ? this.#decodeFile(path, known) : this.fetch(path).then((blob) => this.#decodeFile(path, blob));
  }

  /**
   * Resampling as it decodes costs more than the decoding itself, and it costs as much when the size does not
   * change: a file of the resolution chosen that is shown at its own size, as the build makes each, is decoded
   * as it is. One that stands in for it is resampled to the size shown.
   */
  #decodeFile(path, blob) {
    if (!blob) return Promise.reject(new Error("missing"));
    const size = this.sizes[path];
    const [width, height] = size?.map((units) => Math.max(1, Math.round(units * this.#scale))) ?? [];
    const isOwnSize = !standsIn.has(blob) && size?.every((units, i) => Math.round(units * this.factor) === [width, height][i]);
    const resize = this.#scale && width && !isOwnSize ? { resizeWidth: width, resizeHeight: height, resizeQuality: "low" } : {};
    return decode(blob, resize);
  }

  async #decodeAgain(path, entry) {
    const bitmap = await this.#bitmap(path).catch(() => null);
    if (!bitmap || this.#decoded.get(path) !== entry) return bitmap?.close();
    this.#forget(entry);
    Object.assign(entry, { bitmap, bytes: 4 * bitmap.width * bitmap.height });
    this.#bytes += entry.bytes;
    this.#trim();
    this.#onChanged();
  }

  /** Keeps the picture once it is decoded, or `decoding` it already is. */
  async #decode(path, decoding) {
    try {
      const suffix = this.#suffix;
      let bitmap = await (decoding ?? this.#bitmap(path));
      if (suffix !== this.#suffix) {
        bitmap.close();
        bitmap = await this.#bitmap(path);
      }
      this.#keep(path, bitmap);
    } catch {
      this.#unusable.add(path);
      console.log(`Cannot load ${path}`);
    }
    this.#late.delete(path);
    if (!this.areLate) this.#onReady();
  }

  #keep(path, bitmap) {
    const bytes = 4 * bitmap.width * bitmap.height;
    this.#decoded.set(path, { bitmap, copies: new Map(), bytes, restlessUntil: 0, frame: this.#frame });
    this.#bytes += bytes;
    this.#trim();
  }

  #dropCopies(entry) {
    for (const copy of entry.copies.values()) {
      entry.bytes -= 4 * copy.width * copy.height;
      this.#bytes -= 4 * copy.width * copy.height;
      copy.close(); // gives its pixels back at once
    }
    entry.copies.clear();
  }

  #forget(entry) {
    this.#dropCopies(entry);
    this.#bytes -= entry.bytes;
    entry.bitmap.close();
  }

  /**
   * What has gone unused longest goes first, but never the picture just used nor one that the screen shows now:
   * were that to go, the screen would wait for it again and again.
   */
  #trim() {
    const newest = [...this.#decoded.values()].at(-1);
    for (const [oldPath, old] of this.#decoded) {
      if (this.#bytes <= this.#budget || old === newest || old.frame >= this.#frame) break;
      this.#forget(old);
      this.#decoded.delete(oldPath);
    }
  }

  /** Gives up what has gone unused longest until `bytes` more fit, but nothing used since frame `from`. */
  #makeRoom(bytes, from) {
    for (const [oldPath, old] of this.#decoded) {
      if (this.#bytes + bytes <= this.#budget || old.frame >= from) break;
      this.#forget(old);
      this.#decoded.delete(oldPath);
    }
    return this.#bytes + bytes <= this.#budget;
  }
}

import { file } from "./store.js";

const suffixes = ["@4x", "@2x", "@3x", ""];
const budgetBytes = 96e6;

/** Decoded pictures at one resolution, within a budget. */
export class Pictures {
  suffix = "";
  #decoded = new Map(); // the one unused for longest comes first
  #late = new Map();
  #unusable = new Set();
  #bytes = 0;
  #onReady;

  /** `onReady` is called whenever the last late picture has come. */
  constructor(onReady) {
    this.#onReady = onReady;
  }

  get areLate() {
    return this.#late.size > 0;
  }

  whenReady() {
    return Promise.all(this.#late.values());
  }

  fetch(path) {
    const at = (suffix) => path.replace(/\.png$/, `${suffix}.webp`);
    return file(at(this.suffix), suffixes.map(at));
  }

  /** The bitmap, or nothing if it is missing or must first be fetched and decoded. */
  get(path) {
    const bitmap = this.#decoded.get(path);
    if (bitmap) {
      this.#decoded.delete(path);
      this.#decoded.set(path, bitmap);
    } else if (!this.#late.has(path) && !this.#unusable.has(path)) {
      this.#late.set(path, this.#decode(path));
    }
    return bitmap;
  }

  async #decode(path) {
    try {
      this.#keep(path, await createImageBitmap(await this.fetch(path)));
    } catch {
      this.#unusable.add(path);
      console.log(`Cannot load ${path}`);
    }
    this.#late.delete(path);
    if (!this.areLate) this.#onReady();
  }

  #keep(path, bitmap) {
    this.#bytes += 4 * bitmap.width * bitmap.height;
    for (const [oldPath, old] of this.#decoded) {
      if (this.#bytes <= budgetBytes) break;
      this.#bytes -= 4 * old.width * old.height;
      this.#decoded.delete(oldPath);
      old.close();
    }
    this.#decoded.set(path, bitmap);
  }
}

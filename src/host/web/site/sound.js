import { file } from "./store.js";

/** Effects and one piece of music. A browser allows sound only once the student has touched the page. */
export class Sound {
  #context;
  #unlock;
  #unlocked = new Promise((resolve) => (this.#unlock = resolve));
  #buffers = new Map();
  #music;

  /** To be called from every touch, and when the page shows again. */
  wake() {
    if (!globalThis.AudioContext) return;
    this.#context ??= new AudioContext();
    this.#context.resume().catch(() => {});
    this.#unlock();
  }

  pause() {
    this.#context?.suspend();
  }

  resume() {
    if (this.#context) this.wake();
  }

  load(path) {
    if (!this.#buffers.has(path)) this.#buffers.set(path, this.#decode(path));
    return this.#buffers.get(path);
  }

  async play(path) {
    const asked = performance.now();
    const buffer = await this.load(path);
    const isStillMeant = performance.now() - asked < 500;
    if (buffer && isStillMeant) this.#start({ buffer }, this.#context.destination);
  }

  async playStream(path, volume, fadeSeconds) {
    // The same music asked for again while it fades out goes on where it is.
    if (this.#music?.source && this.#music.path === path) {
      this.#music.isFadedOut = false;
      this.#fade(volume, fadeSeconds);
      return;
    }
    this.#music?.source?.stop();
    const music = (this.#music = { path });
    const buffer = await this.load(path);
    if (!buffer || music !== this.#music || music.isFadedOut) return;
    music.volume = new GainNode(this.#context, { gain: 0 });
    music.volume.connect(this.#context.destination);
    music.source = this.#start({ buffer, loop: true }, music.volume);
    this.#fade(volume, fadeSeconds);
  }

  fadeOutStream(seconds) {
    this.#music.isFadedOut = true;
    if (this.#music.source) this.#fade(0, seconds);
  }

  releaseStream() {
    this.#music.source?.stop();
    this.#music = undefined;
  }

  async #decode(path) {
    await this.#unlocked;
    try {
      return await this.#context.decodeAudioData(await (await file(path)).arrayBuffer());
    } catch {
      console.log(`Cannot load ${path}`);
    }
  }

  #start(options, destination) {
    const source = new AudioBufferSourceNode(this.#context, options);
    source.connect(destination);
    source.start();
    return source;
  }

  #fade(level, seconds) {
    const { gain } = this.#music.volume;
    const now = this.#context.currentTime;
    const present = gain.value;
    gain.cancelScheduledValues(now).setValueAtTime(present, now).linearRampToValueAtTime(level, now + seconds);
  }
}

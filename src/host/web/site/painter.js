// Draws the items of a draw list on a canvas. A screen paints again only where its list has changed since the
// frame before, and each picture is drawn from a copy already at the size it is shown.

const Kind = { picture: 0, text: 1, shape: 2 };
const Mask = { none: 0, hidesInside: 1, showsThrough: 2 };

export const numbersPerItem = 23;

export function itemFrom(content, maskPicture, view) {
  const numbers = new Float64Array(view);
  const [kind, a, b, c, d, tx, ty, width, height, red, green, blue, alpha, isBold, fontSize, baseline, cornerRadius,
    maskKind, maskLeft, maskTop, maskWidth, maskHeight, maskFeather] = numbers;
  return { content, maskPicture, numbers, kind, transform: [a, b, c, d, tx, ty], box: [-width / 2, -height / 2, width, height],
    color: cssColor(red, green, blue), alpha, isBold, fontSize, baseline, cornerRadius, maskKind,
    maskBox: [maskLeft, maskTop, maskWidth, maskHeight], maskFeather };
}

export const picturesOf = (items) => items.filter((item) => item.kind !== Kind.text && item.content).map((item) => item.content);

export const cssColor = (...channels) => `rgb(${channels.map((channel) => Math.round(255 * channel))})`;
const white = cssColor(1, 1, 1);

export const fontFamily = (isBold) => (isBold ? "Roboto-Bold" : "Roboto-Regular");

export function newContext(width, height) {
  return Object.assign(document.createElement("canvas"), { width, height }).getContext("2d");
}

const scratch = newContext(1, 1);

export function textWidth(line, isBold, size) {
  const measuringSize = 128;
  scratch.font = `${measuringSize}px ${fontFamily(isBold)}`;
  return (scratch.measureText(line).width * size) / measuringSize;
}

// Where items lie, in whole pixels: [left, top, right, bottom].

function sameItem(one, other) {
  if (one.content !== other.content || one.maskPicture !== other.maskPicture) return false;
  for (let i = 0; i < numbersPerItem; ++i) if (one.numbers[i] !== other.numbers[i]) return false;
  return true;
}

/** The item's box, or the part `[left, top, right, bottom]` of it given in shares of its sides, on the canvas. */
function boundsOf(item, [fromLeft, fromTop, toRight, toBottom] = [0, 0, 1, 1]) {
  const [a, b, c, d, tx, ty] = item.transform;
  const [left, top, width, height] = item.box;
  const xs = [];
  const ys = [];
  for (const [across, down] of [[fromLeft, fromTop], [toRight, fromTop], [fromLeft, toBottom], [toRight, toBottom]]) {
    const [x, y] = [left + across * width, top + down * height];
    xs.push(a * x + c * y + tx);
    ys.push(b * x + d * y + ty);
  }
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}

/**
 * Where the item may draw, as boxes on the canvas: a mostly transparent picture only over the parts of its box
 * that it draws on (`drawn` has them by path), anything else over its whole box. Letters reach past their box by
 * up to `margin`, and shapes are given as much room, as their smoothed edges are drawn a little apart where a
 * clip runs close by; a picture reaches past its box only by the pixel to which it may be rounded.
 */
function areasOf(item, drawn, margin) {
  if (item.areas) return item.areas;
  const parts = item.kind !== Kind.text && item.content ? drawn?.get(item.content) : undefined;
  const reach = item.kind === Kind.picture ? 2 : margin;
  item.areas = (parts ? parts.map((part) => boundsOf(item, part)) : [boundsOf(item)])
    .map(([left, top, right, bottom]) => [left - reach, top - reach, right + reach, bottom + reach]);
  return item.areas;
}

const areaOf = ([left, top, right, bottom]) => Math.max(0, right - left) * Math.max(0, bottom - top);
const union = (one, other) => [Math.min(one[0], other[0]), Math.min(one[1], other[1]), Math.max(one[2], other[2]),
  Math.max(one[3], other[3])];
const meet = (one, other) => one[0] < other[2] && other[0] < one[2] && one[1] < other[3] && other[1] < one[3];

/** The boxes that cover every item of either list that the other does not have at the same place in its order. */
function changes(before, after, drawn, margin) {
  let start = 0;
  while (start < before.length && start < after.length && sameItem(before[start], after[start])) ++start;
  let [endBefore, endAfter] = [before.length, after.length];
  while (endBefore > start && endAfter > start && sameItem(before[endBefore - 1], after[endAfter - 1])) {
    --endBefore;
    --endAfter;
  }
  const boxes = [];
  const pairs = endBefore - start === endAfter - start;
  for (let i = start; i < Math.max(endBefore, endAfter); ++i) {
    if (pairs && sameItem(before[i], after[i])) continue;
    if (i < endBefore) boxes.push(...areasOf(before[i], drawn, margin));
    if (i < endAfter) boxes.push(...areasOf(after[i], drawn, margin));
  }
  return boxes;
}

/** Adds a rectangle to `rects`, joined with those whose union with it is no larger than both. */
function add(rects, rect) {
  for (let i = 0; i < rects.length; ) {
    const joined = union(rects[i], rect);
    if (areaOf(joined) <= areaOf(rects[i]) + areaOf(rect)) {
      rect = joined;
      rects.splice(i, 1);
      i = 0;
    } else {
      ++i;
    }
  }
  rects.push(rect);
}

/** Joins the two rectangles whose union costs least, until there are no more than `most`. */
function reduce(rects, most) {
  while (rects.length > most) {
    let best;
    for (let i = 0; i < rects.length; ++i) {
      for (let j = i + 1; j < rects.length; ++j) {
        const cost = areaOf(union(rects[i], rects[j])) - areaOf(rects[i]) - areaOf(rects[j]);
        if (!best || cost < best.cost) best = { i, j, cost };
      }
    }
    const [joined] = rects.splice(best.j, 1);
    const [other] = rects.splice(best.i, 1);
    add(rects, union(other, joined));
  }
}

/** A few whole-pixel rectangles within `clip` that cover `boxes`. */
function regions(boxes, clip) {
  const most = 16;
  const rects = [];
  for (const box of boxes) {
    const rect = [Math.max(clip[0], Math.floor(box[0])), Math.max(clip[1], Math.floor(box[1])),
      Math.min(clip[2], Math.ceil(box[2])), Math.min(clip[3], Math.ceil(box[3]))];
    if (areaOf(rect) === 0) continue;
    add(rects, rect);
    if (rects.length > 4 * most) reduce(rects, most);
  }
  reduce(rects, most);
  return rects;
}

// Pictures at the size they are shown.

const isFeathered = (item) => item.maskKind === Mask.hidesInside && item.maskFeather > 0;

/** Takes away what a hiding box hides: all of its inside but a rim along its edges, across which it fades out. */
function cutFeatheredHole(context, item) {
  const [left, top, width, height] = item.maskBox;
  const [right, bottom, feather] = [left + width, top + height, item.maskFeather];
  const inner = [left + feather, top + feather, right - feather, bottom - feather];
  context.globalCompositeOperation = "destination-out";
  context.fillStyle = "black";
  context.fillRect(inner[0], inner[1], inner[2] - inner[0], inner[3] - inner[1]);
  // Each strip runs from an outer edge, where all shows, to the inner edge, where nothing does.
  const strips = [
    [[left, top], [right, top], [inner[2], inner[1]], [inner[0], inner[1]], [0, top, 0, inner[1]]],
    [[right, top], [right, bottom], [inner[2], inner[3]], [inner[2], inner[1]], [right, 0, inner[2], 0]],
    [[right, bottom], [left, bottom], [inner[0], inner[3]], [inner[2], inner[3]], [0, bottom, 0, inner[3]]],
    [[left, bottom], [left, top], [inner[0], inner[1]], [inner[0], inner[3]], [left, 0, inner[0], 0]],
  ];
  for (const [first, ...rest] of strips) {
    const across = rest.pop();
    const gradient = context.createLinearGradient(...across);
    gradient.addColorStop(0, "rgba(0, 0, 0, 0)");
    gradient.addColorStop(1, "black");
    context.fillStyle = gradient;
    context.beginPath();
    context.moveTo(...first);
    for (const corner of rest) context.lineTo(...corner);
    context.closePath();
    context.fill();
  }
}

/** The bitmap shrunk to `width` by `height` by halves and then linearly, as the desktop does. */
function shrunk(bitmap, width, height) {
  let source = bitmap;
  while (source.width >= 2 * width && source.height >= 2 * height) {
    const half = new OffscreenCanvas(Math.ceil(source.width / 2), Math.ceil(source.height / 2));
    const context = half.getContext("2d");
    context.imageSmoothingQuality = "low";
    context.drawImage(source, 0, 0, half.width, half.height);
    source = half;
  }
  return source;
}

/** The bitmap under the item's tint and mask, `width` by `height` pixels. */
function copyOf(bitmap, item, mask, width, height) {
  const context = new OffscreenCanvas(width, height).getContext("2d");
  context.imageSmoothingQuality = "low";
  bitmap = shrunk(bitmap, width, height);
  context.drawImage(bitmap, 0, 0, width, height);
  if (item.color !== white) {
    context.globalCompositeOperation = "multiply";
    context.fillStyle = item.color;
    context.fillRect(0, 0, width, height);
    context.globalCompositeOperation = "destination-in";
    context.drawImage(bitmap, 0, 0, width, height);
  }
  if (mask) {
    const [, , boxWidth, boxHeight] = item.box;
    context.globalCompositeOperation = "destination-in";
    context.setTransform(width / boxWidth, 0, 0, height / boxHeight, width / 2, height / 2);
    context.drawImage(mask, ...item.maskBox);
  }
  if (isFeathered(item)) {
    const [, , boxWidth, boxHeight] = item.box;
    context.setTransform(width / boxWidth, 0, 0, height / boxHeight, width / 2, height / 2);
    cutFeatheredHole(context, item);
  }
  return context.canvas.transferToImageBitmap(); // which draws faster than a canvas
}

/** What to draw over the item's box: the bitmap itself where it has the size shown and needs no treatment. */
function shownPicture(item, pictures) {
  const bitmap = pictures.get(item.content);
  if (!bitmap) return undefined;
  const mask = item.maskKind === Mask.showsThrough ? pictures.get(item.maskPicture) : undefined;
  if (item.maskKind === Mask.showsThrough && !mask) return undefined;
  const [a, b, c, d] = item.transform;
  const [, , boxWidth, boxHeight] = item.box;
  const width = Math.max(1, Math.round(Math.hypot(a, b) * boxWidth));
  const height = Math.max(1, Math.round(Math.hypot(c, d) * boxHeight));
  const isTreated = item.color !== white || mask || isFeathered(item);
  if (!isTreated && width === bitmap.width && height === bitmap.height) return bitmap;
  const key = isTreated ? `${width} ${height} ${item.color} ${item.maskPicture} ${item.maskBox} ${item.maskFeather}` : `${width} ${height}`;
  return pictures.copy(item.content, key, 4 * width * height, () => copyOf(bitmap, item, mask, width, height)) ??
    (isTreated ? copyOf(bitmap, item, mask, width, height) : halvedFor(item.content, bitmap, width, height, pictures));
}

/** For a picture whose size changes from frame to frame: a copy halved often enough to shrink it linearly. */
function halvedFor(path, bitmap, width, height, pictures) {
  const halvings = Math.min(6, Math.floor(Math.log2(Math.min(bitmap.width / width, bitmap.height / height) / 1.025)));
  if (!(halvings > 0)) return bitmap;
  const [halfWidth, halfHeight] = [Math.ceil(bitmap.width / 2 ** halvings), Math.ceil(bitmap.height / 2 ** halvings)];
  return pictures.copy(path, `halved ${halvings}`, 4 * halfWidth * halfHeight,
    () => copyOf(bitmap, { color: white, box: [] }, undefined, halfWidth, halfHeight), { isLasting: true });
}

function paintPicture(context, item, pictures, transform) {
  const [, , maskWidth, maskHeight] = item.maskBox;
  if (item.maskKind === Mask.showsThrough && maskWidth * maskHeight === 0) return;
  const shown = shownPicture(item, pictures);
  if (!shown) return;
  if (item.maskKind === Mask.hidesInside && !isFeathered(item)) {
    context.beginPath();
    context.rect(...item.box.map((measure) => 2 * measure));
    context.rect(...item.maskBox);
    context.clip("evenodd");
  }
  const [a, b, c, d, tx, ty] = transform;
  const [left, top, width, height] = item.box;
  if (Math.abs(b) < 1e-9 && Math.abs(c) < 1e-9 && Math.abs(Math.abs(a * width) - shown.width) < 0.5 && Math.abs(Math.abs(d * height) - shown.height) < 0.5) {
    // Pixel for pixel, if mirrored: a plain copy to the nearest whole pixel costs far less than a filtered one.
    context.setTransform(Math.sign(a), 0, 0, Math.sign(d), Math.round(tx + a * left), Math.round(ty + d * top));
    context.imageSmoothingEnabled = false;
    context.drawImage(shown, 0, 0);
  } else {
    context.imageSmoothingQuality = "low"; // plain linear filtering, as on the desktop
    context.drawImage(shown, left, top, width, height);
  }
}

function paintShape(context, item, pictures, transform) {
  context.beginPath();
  context.roundRect(...item.box, item.cornerRadius);
  if (item.content) {
    context.clip();
    paintPicture(context, item, pictures, transform);
  } else {
    context.fill();
  }
}

function paintText(context, item) {
  const [left, top] = item.box;
  context.font = `${item.fontSize}px ${fontFamily(item.isBold)}`;
  context.fillText(item.content, left, top + item.baseline);
}

const painters = { [Kind.picture]: paintPicture, [Kind.text]: paintText, [Kind.shape]: paintShape };

/**
 * Paints all of `items`, or those that may draw in one of `rects`, letters reaching `margin` past their boxes. The
 * context's pixel (0, 0) is the canvas's pixel `origin`, a whole one.
 */
export function paint(context, items, pictures, rects, margin = 0, origin = [0, 0]) {
  context.imageSmoothingQuality = "low";
  context.textRendering = "geometricPrecision";
  for (const item of items) {
    if (rects && !rects.some((rect) => areasOf(item, pictures.drawn, margin).some((area) => meet(rect, area)))) continue;
    const [a, b, c, d, tx, ty] = item.transform;
    const transform = [a, b, c, d, tx - origin[0], ty - origin[1]];
    context.save();
    context.setTransform(...transform);
    context.globalAlpha = item.alpha;
    context.fillStyle = item.color;
    painters[item.kind](context, item, pictures, transform);
    context.restore();
  }
}

// Sides of a tile in canvas pixels, the one preferred first.
const sides = Array.from({ length: 257 }, (_, i) => 512 + (i % 2 ? -1 : 1) * Math.ceil(i / 2));

/**
 * The screen's canvas, cut into tiles that are canvases of their own: the browser hands the compositor a copy
 * of each canvas painted in a frame, so a frame that changes a few places copies only the tiles they lie in.
 * Where the browser scales the canvases up as it shows them, each tile also paints a rim of its neighbours'
 * pixels, hidden under its holder's edges, so that the scaling blends across its edges as across the inside.
 */
export class Tiles {
  /** Each: its context, and the part of the canvas that it paints, rim included: [left, top, right, bottom]. */
  tiles = [];
  #holder;
  #onRestored;
  #sheet = new CSSStyleSheet();

  constructor(holder, onRestored) {
    this.#holder = holder;
    this.#onRestored = onRestored;
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, this.#sheet];
  }

  /** The canvas is `width` by `height` pixels, `ratio` of them to a CSS pixel, and `scale` device pixels to each. */
  resize(width, height, ratio, scale) {
    for (const { context } of this.tiles) Object.assign(context.canvas, { width: 0, height: 0 }); // gives back its pixels now
    this.#holder.replaceChildren();
    this.tiles = [];
    // Each tile's edges, and its rim's, lie on whole device pixels and on places that the page lays out exactly
    // (sixty-fourths of a CSS pixel), or a tile would be shown shifted by a fraction of a pixel; where no side
    // allows that, one tile covers all.
    const isExact = (pixels) => [pixels / ratio * 64, pixels * scale].every((measure) => Math.abs(measure - Math.round(measure)) < 1e-6);
    let rim = 0;
    if (Math.abs(scale - 1) > 1e-6) for (rim = 1; rim <= 16 && !isExact(rim); ++rim);
    const side = (rim <= 16 && sides.find(isExact)) || Math.max(width, height);
    if (side >= Math.max(width, height)) rim = 0;
    const css = (pixels) => `${pixels / ratio}px`;
    const rules = [];
    for (let top = 0; top < height; top += side) {
      for (let left = 0; left < width; left += side) {
        const [right, bottom] = [Math.min(width, left + side), Math.min(height, top + side)];
        // A rim only towards a neighbour: at the screen's edges the scaling holds to the edge's own pixels.
        const [rimLeft, rimTop, rimRight, rimBottom] = [left > 0, top > 0, right < width, bottom < height].map((has) => (has ? rim : 0));
        const holder = document.createElement("div");
        const canvas = Object.assign(document.createElement("canvas"),
          { width: right - left + rimLeft + rimRight, height: bottom - top + rimTop + rimBottom });
        const place = `#tiles > div:nth-child(${this.tiles.length + 1})`;
        rules.push(`${place} { left: ${css(left)}; top: ${css(top)}; width: ${css(right - left)}; height: ${css(bottom - top)} }`,
          `${place} > canvas { left: ${css(-rimLeft)}; top: ${css(-rimTop)}; width: ${css(canvas.width)}; height: ${css(canvas.height)} }`);
        canvas.addEventListener("contextrestored", this.#onRestored);
        holder.append(canvas);
        this.#holder.append(holder);
        this.tiles.push({ context: canvas.getContext("2d", { alpha: false }),
          rect: [left - rimLeft, top - rimTop, right + rimRight, bottom + rimBottom] });
      }
    }
    // Places set through a sheet of their own: the page's policy allows no style in an element's attribute.
    this.#sheet.replaceSync(rules.join("\n"));
  }
}

const meetOf = (one, other) => [Math.max(one[0], other[0]), Math.max(one[1], other[1]), Math.min(one[2], other[2]),
  Math.min(one[3], other[3])];

/** A tiled canvas that keeps what it shows, and paints only what changes, in the tiles where it lies. */
export class Screen {
  #tiles;
  #pictures;
  #shown = [];
  #area;
  #isCurrent = false;

  constructor(tiles, pictures) {
    this.#tiles = tiles;
    this.#pictures = pictures;
  }

  /** The next show paints everything. */
  forget() {
    this.#isCurrent = false;
  }

  /** `area` is where the screen lies on the canvas, `margin` how far letters reach past their boxes. */
  show(items, area, background, margin) {
    area = area.map(Math.round);
    const clip = [area[0], area[1], area[0] + area[2], area[1] + area[3]];
    const isSame = this.#isCurrent && this.#area?.every((edge, i) => edge === area[i]);
    const rects = isSame ? regions(changes(this.#shown, items, this.#pictures.drawn, margin), clip) : undefined;
    this.#shown = items;
    this.#area = area;
    this.#isCurrent = true;
    if (rects?.length === 0) return;

    for (const { context, rect: tile } of this.#tiles.tiles) {
      const [left, top, right, bottom] = tile;
      const shown = meetOf(tile, clip);
      const parts = (rects ?? [clip]).map((rect) => meetOf(rect, tile)).filter((part) => areaOf(part) > 0);
      if (parts.length === 0) continue;
      const isWhole = !rects || parts.reduce((sum, part) => sum + areaOf(part), 0) > 0.6 * areaOf(shown);
      context.setTransform(1, 0, 0, 1, -left, -top);
      if (isWhole) {
        context.fillStyle = background;
        context.fillRect(left, top, right - left, bottom - top);
      }
      // One rectangle at a time: a clip of whole pixels costs nothing, one of several rectangles costs a mask.
      for (const part of isWhole ? [shown] : parts) {
        const [partLeft, partTop, partRight, partBottom] = part;
        if (areaOf(part) === 0) continue;
        context.save();
        context.fillStyle = background;
        if (!isWhole) context.fillRect(partLeft, partTop, partRight - partLeft, partBottom - partTop);
        context.beginPath();
        context.rect(partLeft, partTop, partRight - partLeft, partBottom - partTop);
        context.clip();
        paint(context, items, this.#pictures, [part], margin, [left, top]);
        context.restore();
      }
    }
  }
}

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

function paintPicture(context, item, pictures) {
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
  const [a, b, c, d, tx, ty] = item.transform;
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

function paintShape(context, item, pictures) {
  context.beginPath();
  context.roundRect(...item.box, item.cornerRadius);
  if (item.content) {
    context.clip();
    paintPicture(context, item, pictures);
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

/** Paints all of `items`, or those that may draw in one of `rects`, letters reaching `margin` past their boxes. */
export function paint(context, items, pictures, rects, margin = 0) {
  context.imageSmoothingQuality = "low";
  context.textRendering = "geometricPrecision";
  for (const item of items) {
    if (rects && !rects.some((rect) => areasOf(item, pictures.drawn, margin).some((area) => meet(rect, area)))) continue;
    context.save();
    context.setTransform(...item.transform);
    context.globalAlpha = item.alpha;
    context.fillStyle = item.color;
    painters[item.kind](context, item, pictures);
    context.restore();
  }
}

/** A canvas that keeps what it shows, and paints only what changes. */
export class Screen {
  #context;
  #pictures;
  #shown = [];
  #area;
  #isCurrent = false;

  constructor(context, pictures) {
    this.#context = context;
    this.#pictures = pictures;
  }

  /** The next show paints everything. */
  forget() {
    this.#isCurrent = false;
  }

  /** `area` is where the screen lies on the canvas, `margin` how far letters reach past their boxes. */
  show(items, area, background, margin) {
    const context = this.#context;
    const { width, height } = context.canvas;
    area = area.map(Math.round);
    const clip = [area[0], area[1], area[0] + area[2], area[1] + area[3]];
    const isSame = this.#isCurrent && this.#area?.every((edge, i) => edge === area[i]);
    const rects = isSame ? regions(changes(this.#shown, items, this.#pictures.drawn, margin), clip) : [clip];
    this.#shown = items;
    this.#area = area;
    this.#isCurrent = true;
    if (rects.length === 0) return;

    const isWhole = !isSame || rects.reduce((sum, rect) => sum + areaOf(rect), 0) > 0.6 * areaOf(clip);
    if (isWhole) {
      context.fillStyle = background;
      context.fillRect(0, 0, width, height);
    }
    // One rectangle at a time: a clip of whole pixels costs nothing, one of several rectangles costs a mask.
    for (const rect of isWhole ? [clip] : rects) {
      const [left, top, right, bottom] = rect;
      context.save();
      context.fillStyle = background;
      if (!isWhole) context.fillRect(left, top, right - left, bottom - top);
      context.beginPath();
      context.rect(left, top, right - left, bottom - top);
      context.clip();
      paint(context, items, this.#pictures, isWhole ? undefined : [rect], margin);
      context.restore();
    }
  }
}

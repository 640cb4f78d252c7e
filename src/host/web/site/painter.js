// Draws the items of a draw list on a canvas.

const Kind = { picture: 0, text: 1, shape: 2 };
const Mask = { none: 0, hidesInside: 1, showsThrough: 2 };

export const numbersPerItem = 23;

export function itemFrom(content, maskPicture, numbers) {
  const [kind, a, b, c, d, tx, ty, width, height, red, green, blue, alpha, isBold, fontSize, baseline, cornerRadius,
    maskKind, maskLeft, maskTop, maskWidth, maskHeight, maskFeather] = numbers;
  return { content, maskPicture, kind, transform: [a, b, c, d, tx, ty], box: [-width / 2, -height / 2, width, height],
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

/** The bitmap under the item's tint and mask, where it has either. */
function treated(bitmap, item, pictures) {
  const mask = item.maskKind === Mask.showsThrough && pictures.get(item.maskPicture);
  if (item.color === white && !mask && !isFeathered(item)) return bitmap;

  Object.assign(scratch.canvas, { width: bitmap.width, height: bitmap.height });
  scratch.drawImage(bitmap, 0, 0);
  if (item.color !== white) {
    scratch.globalCompositeOperation = "multiply";
    scratch.fillStyle = item.color;
    scratch.fillRect(0, 0, bitmap.width, bitmap.height);
    scratch.globalCompositeOperation = "destination-in";
    scratch.drawImage(bitmap, 0, 0);
  }
  if (mask) {
    const [, , width, height] = item.box;
    scratch.globalCompositeOperation = "destination-in";
    scratch.setTransform(bitmap.width / width, 0, 0, bitmap.height / height, bitmap.width / 2, bitmap.height / 2);
    scratch.drawImage(mask, ...item.maskBox);
  }
  if (isFeathered(item)) {
    const [, , width, height] = item.box;
    scratch.setTransform(bitmap.width / width, 0, 0, bitmap.height / height, bitmap.width / 2, bitmap.height / 2);
    cutFeatheredHole(scratch, item);
  }
  return scratch.canvas;
}

function paintPicture(context, item, pictures) {
  const bitmap = pictures.get(item.content);
  const [, , maskWidth, maskHeight] = item.maskBox;
  if (!bitmap || (item.maskKind === Mask.showsThrough && maskWidth * maskHeight === 0)) return;
  if (item.maskKind === Mask.hidesInside && !isFeathered(item)) {
    context.beginPath();
    context.rect(...item.box.map((measure) => 2 * measure));
    context.rect(...item.maskBox);
    context.clip("evenodd");
  }
  context.drawImage(treated(bitmap, item, pictures), ...item.box);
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

export function paint(context, items, pictures) {
  context.imageSmoothingQuality = "medium"; // halved copies for pictures shown small
  context.textRendering = "geometricPrecision";
  for (const item of items) {
    context.save();
    context.setTransform(...item.transform);
    context.globalAlpha = item.alpha;
    context.fillStyle = item.color;
    painters[item.kind](context, item, pictures);
    context.restore();
  }
}

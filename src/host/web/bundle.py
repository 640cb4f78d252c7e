"""Puts together build/web/, a static site, from the WebAssembly module, site/ and the resources.

Everything but the entry page and its worker lies in a folder named for its contents, so a browser
can keep those files for good and a new build never mixes with an old one.
"""

import base64
import hashlib
import json
import math
import multiprocessing
import re
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset
from PIL import Image

SITE = Path(__file__).parent / "site"
AT_ROOT = ("index.html", "worker.js", "manifest.webmanifest")
# Latin letters, punctuation, arrows and the minus sign.
CHARACTERS = "20-7E,A0-FF,2010-2027,2032,2190-2193,2212"


FACTORS = {"@3x": 1.5, "@2x": 2, "@4x": 4}


def own_size(png):
    """The size in pixels at which the site shows a picture's file where the screen has its resolution: the
    picture's size in units, which is its plain file's, times the resolution, rounded as the page rounds."""
    stem, _, suffix = png.stem.rpartition("@")
    plain = png.with_name(stem + ".png")
    if f"@{suffix}" not in FACTORS or not plain.exists():
        return None
    with Image.open(plain) as image:
        return tuple(math.floor(side * FACTORS[f"@{suffix}"] + 0.5) for side in image.size)


def to_webp(job):
    """A file drawn at a fine resolution may be a few pixels smaller than its plain file's size in units at that
    resolution; it is resampled to that size here, once, so that the page can decode it as it is."""
    png, webp = job
    size = own_size(png)
    if webp.exists() and webp.stat().st_mtime >= png.stat().st_mtime:
        with Image.open(webp) as made:
            if size is None or made.size == size:
                return
    webp.parent.mkdir(parents=True, exist_ok=True)
    image = Image.open(png)
    if size is not None and image.size != size:
        if image.mode not in ("RGB", "RGBA"):
            image = image.convert("RGBA")
        image = image.resize(size, Image.Resampling.BICUBIC)
    # The finest pixels hide the most.
    image.save(webp, quality=76 if "@4x" in png.name else 88, alpha_quality=90, method=4)


# The page's script with all that it imports, in one file, and the decoders' own: a browser opens only a few
# connections to a site at a time, and a file of its own for each script would hold the module back.
SCRIPTS = ("app.js", "decoder.js")


def minified(script):
    """The script and what it imports, as few bytes as they can be, names and all: they come before the menu."""
    return subprocess.check_output(["esbuild", script, "--bundle", "--minify", "--format=esm", "--target=es2022",
                                    "--log-level=warning"])


def first_screen(build):
    """The pictures of the topic menu, the largest first."""
    lines = subprocess.check_output([build / "bin/probe", "run", "app"], input="dump\n", text=True)
    paths = list(dict.fromkeys(seen["file"] for seen in json.loads(lines.splitlines()[-1])["objects"] if "file" in seen))

    def area(path):
        width, height = Image.open(build / "resources" / path).size
        return width * height

    return sorted(paths, key=area, reverse=True)


def shown_on(job):
    """The pictures that a page shows, hidden or not, as the app names them."""
    probe, page = job
    lines = subprocess.check_output([probe, "run", page], input="dump\n", text=True)
    return {seen["file"] for seen in json.loads(lines.splitlines()[-1])["objects"] if "file" in seen}


def ahead(build, names):
    """What a student who turns on will need next: for each page whose next page in its section adds pictures,
    the pictures that it shows and those that the next page adds, as places in `names`."""
    probe = build / "bin/probe"
    pages = [json.loads(line) for line in subprocess.check_output([probe, "list"], text=True).splitlines()]
    with multiprocessing.Pool() as pool:
        shows = pool.map(shown_on, [(probe, page["page"]) for page in pages], chunksize=4)
    place = {name: i for i, name in enumerate(names)}
    hints = []
    for page, following, shown, shown_next in zip(pages, pages[1:], shows, shows[1:]):
        if any(following[key] != page[key] for key in ("topic", "section")):
            continue
        known, added = (sorted(place[path] for path in paths if path in place) for paths in (shown, shown_next - shown))
        if known and added:
            hints.append([known, added])
    return hints


def drawn_boxes(job, most=4):
    """Where a picture draws anything at all, as a few boxes [left, top, right, bottom, ...] in its own pixels
    at the plain resolution; nothing when they would not leave out a fair share of its box.

    `job` is the picture and its plain file as served. Measured on the served file of every resolution, every
    pixel that is not wholly transparent counted, each box rounded outwards and grown by one pixel, so that the
    boxes hold all that any resolution draws, filtered or not."""
    png, webp = job
    with Image.open(png) as image:
        width, height = image.size
    # Cells of about four plain pixels, at most 32 to a side.
    columns, rows = (max(1, min(32, round(side / 4))) for side in (width, height))
    cells = set()
    for suffix in ("", "@2x", "@3x", "@4x"):
        resolution = webp.with_name(f"{webp.stem}{suffix}.webp")
        if not resolution.exists():
            continue
        with Image.open(resolution) as image:
            if "A" not in image.getbands():
                return None
            alpha = image.getchannel("A")
        scale_x, scale_y = alpha.width / columns, alpha.height / rows
        for row in range(rows):
            band = alpha.crop((0, round(row * scale_y), alpha.width, round((row + 1) * scale_y)))
            if band.getbbox() is None:
                continue
            for column in range(columns):
                if band.crop((round(column * scale_x), 0, round((column + 1) * scale_x), band.height)).getbbox():
                    cells.add((column, row))
    if not cells:
        return []
    # Runs along each row, joined with the run of the same columns in the row above.
    boxes = []
    for row in range(rows):
        column = 0
        while column < columns:
            if (column, row) not in cells:
                column += 1
                continue
            start = column
            while (column, row) in cells:
                column += 1
            above = next((box for box in boxes if box[3] == row and box[0] == start and box[2] == column), None)
            if above:
                above[3] = row + 1
            else:
                boxes.append([start, row, column, row + 1])
    area = lambda box: (box[2] - box[0]) * (box[3] - box[1])
    union = lambda one, other: [*map(min, one[:2], other[:2]), *map(max, one[2:], other[2:])]
    # At most `most` boxes: join the two whose union adds least.
    while len(boxes) > most:
        pairs = ((area(union(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]), i, j)
                 for i in range(len(boxes)) for j in range(i + 1, len(boxes)))
        _, i, j = min(pairs)
        boxes[i] = union(boxes[i], boxes.pop(j))
    if sum(map(area, boxes)) > 0.7 * columns * rows:
        return None

    def edge(cell, cells_across, side, is_far):
        exact = cell * side / cells_across
        return min(side, math.ceil(exact) + 1) if is_far else max(0, math.floor(exact) - 1)

    return [edge(box[k], (columns, rows)[k % 2], (width, height)[k % 2], k >= 2) for box in boxes for k in range(4)]


def shell(resources, pictures, sounds):
    """What a build needs to start and to reach every topic: once these are stored, it runs with no network.

    `packed` are named as unpacked, and `pictures` as in the app, with no resolution.
    """
    return {
        "files": ["../manifest.webmanifest", *SCRIPTS,
                  *(f"{font.stem}.woff2" for font in sorted(resources.glob("fonts/*.ttf"))), *sounds],
        "packed": ["sporivex.wasm", "index.json", "pictures.coverage"],
        "pictures": [png.relative_to(resources).as_posix() for png in pictures if png.relative_to(resources).parts[0] != "class"],
    }


def with_policy(page):
    """The entry page, allowed to load only from its own site: its inline script and style by their digests."""
    digests = {}
    for tag in ("script", "style"):
        inline = re.search(f"<{tag}>(.*?)</{tag}>", page, re.DOTALL).group(1)
        digests[tag] = "'sha256-" + base64.b64encode(hashlib.sha256(inline.encode()).digest()).decode() + "'"
    policy = (f"default-src 'self'; script-src 'self' {digests['script']} 'wasm-unsafe-eval'; "
              f"style-src 'self' {digests['style']}; img-src 'self' data:; object-src 'none'; base-uri 'self'; "
              "form-action 'self'")
    return page.replace("@POLICY@", policy)


def contents(build):
    """The files of the versioned folder, by name."""
    resources = build / "resources"
    pngs = sorted(resources.rglob("*.png"))
    webps = [(build / "webp" / png.relative_to(resources)).with_suffix(".webp") for png in pngs]
    with multiprocessing.Pool() as pool:
        pool.map(to_webp, zip(pngs, webps), chunksize=8)
    files = {webp.relative_to(build / "webp").as_posix(): webp.read_bytes() for webp in webps}

    sounds = [path.relative_to(resources).as_posix() for path in sorted(resources.glob("sound/*"))]
    files.update({sound: (resources / sound).read_bytes() for sound in sounds})
    for font in resources.glob("fonts/*.ttf"):
        small = build / "webp" / f"{font.stem}.woff2"
        subset.main([str(font), f"--unicodes={CHARACTERS}", "--flavor=woff2", f"--output-file={small}"])
        files[small.name] = small.read_bytes()
    files.update({name: minified(SITE / name) for name in SCRIPTS})

    # The interface comes first, then the topics in order: this is also the order of fetching ahead.
    plain = sorted((png for png in pngs if "@" not in png.name), key=lambda png: "imgGUI" not in png.parts)
    index = {
        "pictures": {png.relative_to(resources).as_posix(): Image.open(png).size for png in plain},
        "sounds": sounds,
        "shell": shell(resources, plain, sounds),
    }
    index["ahead"] = ahead(build, list(index["pictures"]))
    with multiprocessing.Pool() as pool:
        drawn = pool.map(drawn_boxes, [(png, (build / "webp" / png.relative_to(resources)).with_suffix(".webp"))
                                       for png in plain], chunksize=8)
    index["drawn"] = [[place, *boxes] for place, boxes in enumerate(drawn) if boxes is not None]
    (build / "webp/index.json").write_text(json.dumps(index))
    # Not every server compresses, so the files that hold up the start come packed as well.
    for path in (build / "webp/index.json", build / "wasm/bin/sporivex.wasm", resources / "pictures.coverage"):
        files[path.name] = path.read_bytes()
        files[path.name + ".packed"] = subprocess.check_output(["zopfli", "--i3", "-c", path])
    return files


def main(build):
    files = contents(build)
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + files[name])
    version = digest.hexdigest()[:12]

    web = build / "web"
    shutil.rmtree(web, ignore_errors=True)
    for name, data in files.items():
        (web / version / name).parent.mkdir(parents=True, exist_ok=True)
        (web / version / name).write_bytes(data)
    shutil.copy(build / "resources/imgGUI/Email/EmailIcon@4x.png", web / "icon.png")

    preloads = "".join(f'<link rel="modulepreload" href="{version}/{name}">' for name in files if name.endswith(".js"))
    for name in AT_ROOT:
        text = (SITE / name).read_text().replace("@VERSION@", version).replace("<!--PRELOADS-->", preloads)
        text = text.replace("@FIRST_SCREEN@", json.dumps(first_screen(build)))
        text = text.replace("@MODULE_BYTES@", str(len(files["sporivex.wasm"])))
        (web / name).write_text(with_policy(text) if name == "index.html" else text)


if __name__ == "__main__":
    main(Path(sys.argv[1]))

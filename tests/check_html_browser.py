#!/usr/bin/python3
"""tollvane-bests --html in a real browser, headless Chromium: its DOM holds
every time of the console's report, and in screenshots at a desktop's width
and a phone's each difference's bar has the length of its difference within
its rally, stands on the side of the faster file, green to the left (the
first file faster) and red to the right, and fits the window. No screenshot
is compared byte for byte (Chromium follows Debian's security updates); the
pictures stay in OUT for a person to look at.
    check_html_browser.py DIR OUT COMMAND...   (DIR: tests/bests; OUT: a
    folder for the pages and pictures; COMMAND runs the tool)
Debian's python3, with its imaging library (python3-pil)."""
import os
import re
import shutil
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from checks import TIME, summary, verdict  # noqa: E402

directory, out, command = sys.argv[1], sys.argv[2], sys.argv[3:]
GREEN, RED = (0, 255, 0), (255, 0, 0)
TALL = 3000  # the window's height: the page must end above it


def chromium(*args):
    binary = os.environ.get("TOLLVANE_CHROMIUM") or shutil.which("chromium") or "chromium"
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", "--hide-scrollbars",
             "--user-data-dir=" + os.path.join(out, "chromium-profile")]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        flags.append("--no-sandbox")  # Chromium refuses root without it
    return subprocess.run([binary] + flags + list(args), capture_output=True, timeout=120)


def tool(*args):
    done = subprocess.run(command + list(args), cwd=directory, capture_output=True)
    return done.stdout.decode("utf-8").replace("\r", "")


def components(image, colour):
    """Boxes (left, top, right, bottom) of the regions of exactly `colour`."""
    width, height = image.size
    pixels = image.load()
    seen = set()
    boxes = []
    for y in range(height):
        for x in range(width):
            if (x, y) in seen or pixels[x, y][:3] != colour:
                continue
            stack, box = [(x, y)], [x, y, x, y]
            seen.add((x, y))
            while stack:
                px, py = stack.pop()
                box = [min(box[0], px), min(box[1], py), max(box[2], px), max(box[3], py)]
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if 0 <= nx < width and 0 <= ny < height and (nx, ny) not in seen and pixels[nx, ny][:3] == colour:
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            if box[3] - box[1] >= 5:  # a bar, not a stroke of a letter
                boxes.append(tuple(box))
    return boxes


def bars_of(page):
    """Each rally's bars in the page's order: (side, tenths of a percent)."""
    rallies = []
    for rally in page.split("<h2>")[1:]:
        bars = [(m.group(1), round(float(m.group(2)) * 10))
                for m in re.finditer(r'<div class="bar (faster|slower)" style="width: ([0-9.]+)%">', rally)]
        if bars:
            rallies.append(bars)
    return rallies


def check_bars(name, picture, page, width):
    image = Image.open(picture).convert("RGB")
    found = sorted([("faster",) + b for b in components(image, GREEN)] +
                   [("slower",) + b for b in components(image, RED)], key=lambda b: b[2])
    expected = bars_of(page)
    flat = [bar for rally in expected for bar in rally]
    verdict(len(found) == len(flat), "%s at %d px: %d bars, one a difference" % (name, width, len(flat)),
            "found %d" % len(found))
    if len(found) != len(flat) or not found:
        return
    verdict(all(b[0] == side for b, (side, _) in zip(found, flat)), "%s at %d px: each bar in its colour" % (name, width))
    greens = [b for b in found if b[0] == "faster"]
    reds = [b for b in found if b[0] == "slower"]
    axis_left = {b[3] for b in greens}  # a green bar ends at the axis
    axis_right = {b[1] for b in reds}   # a red one begins just after it
    verdict(len(axis_left) <= 1 and len(axis_right) <= 1, "%s at %d px: every bar starts at the axis" % (name, width),
            "%s %s" % (axis_left, axis_right))
    if axis_left and axis_right:
        gap = min(axis_right) - max(axis_left)
        verdict(0 < gap <= 4, "%s at %d px: green to the left, red to the right of it" % (name, width), "gap %d" % gap)
    verdict(all(b[3] < width for b in found) and all(b[1] >= 0 for b in found),
            "%s at %d px: every bar within the window" % (name, width))
    # Lengths: the rally's largest difference is its longest bar, each other
    # in proportion to it, to within a pixel and a half.
    at = 0
    worst = 0.0
    for rally in expected:
        boxes = found[at:at + len(rally)]
        at += len(rally)
        full = max(b[3] - b[1] + 1 for b in boxes)
        for box, (_, tenths) in zip(boxes, rally):
            worst = max(worst, abs((box[3] - box[1] + 1) - full * tenths / 1000.0))
    verdict(worst <= 1.5, "%s at %d px: each bar as long as its difference" % (name, width),
            "off by %.1f px" % worst)
    # A bar of 100% spans its half of the table, from the axis to the
    # table's edge (the page's painted edges, within a cell's padding).
    pixels = image.load()
    painted = [x for x in range(image.size[0]) if any(pixels[x, y] != (255, 255, 255) for y in range(0, image.size[1], 3))]
    left, right = min(painted), max(painted)
    full = [(b, side) for b, (side, tenths) in zip(found, flat) if tenths == 1000]
    edges = [b[1] - left if side == "faster" else right - b[3] for b, side in full]
    verdict(full and all(0 <= e <= 8 for e in edges), "%s at %d px: a bar of 100%% reaches the table's edge" % (name, width),
            "%s" % edges)


def crop(picture):
    """The picture cut below the page's last painted row; false where the
    page did not end within the window."""
    image = Image.open(picture).convert("RGB")
    width, height = image.size
    pixels = image.load()
    bottom = 0
    for y in range(height - 1, -1, -1):
        if any(pixels[x, y] != (255, 255, 255) for x in range(0, width, 2)):
            bottom = y
            break
    image.crop((0, 0, width, min(height, bottom + 20))).save(picture)
    return bottom < height - 40


os.makedirs(out, exist_ok=True)
cases = [
    ("two-files", ["rallies.rst", "friend.rst"]),
    ("two-files-reordered", ["friend.rst", "rallies-reordered.rst"]),
    ("one-file", ["every-problem.rst"]),
]
for name, args in cases:
    page = tool("--html", *args)
    path = os.path.join(out, name + ".html")
    with open(path, "w", encoding="utf-8") as file:
        file.write(page)
    url = "file://" + os.path.abspath(path)
    dom = chromium("--dump-dom", url).stdout.decode("utf-8")
    body = re.sub(r"<[^>]*>", " ", dom[dom.find("<body"):])
    report = tool(*args)
    verdict(sorted(TIME.findall(body)) == sorted(TIME.findall(report)),
            "%s: the browser's DOM holds every time of the report (%d)" % (name, len(TIME.findall(report))))
    for width in (1024, 360):
        picture = os.path.join(out, "%s-%d.png" % (name, width))
        chromium("--window-size=%d,%d" % (width, TALL), "--screenshot=" + picture, url)
        ok = os.path.exists(picture)
        verdict(ok, "%s at %d px: Chromium made a screenshot" % (name, width))
        if not ok:
            continue
        verdict(crop(picture), "%s at %d px: the page ends within the window of %d px" % (name, width, TALL))
        check_bars(name, picture, page, width)

summary()

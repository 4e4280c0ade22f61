#!/usr/bin/env python3
"""tollvane-bests --html on the results files of tests/bests: for each
report and comparison of tests/bests/cases, the page against the console's
output of the same command line: the same exit status, every time text the
same number of times, the same problems in the same words, cut where the
console cuts them. Each page is well-formed (an XML parser reads it) and
self-contained (no script, no SVG or canvas, nothing fetched), and a path
with the page's own signs in it is escaped.
    check_html.py DIR COMMAND...   (DIR: tests/bests; COMMAND runs the tool)"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from checks import TIME, summary, verdict  # noqa: E402

directory, command = sys.argv[1], sys.argv[2:]
windows = command[0] == "wine"


def run(args, cwd=directory):
    done = subprocess.run(command + args, cwd=cwd, capture_output=True)
    return done.returncode, done.stdout.decode("utf-8").replace("\r", ""), done.stderr.decode("utf-8").replace("\r", "")


def text_of(element):
    """An element's text, its children's included, its spaces made one."""
    return re.sub(r"\s+", " ", " ".join(element.itertext())).strip()


def console_problems(report):
    """The console's problem sentences, each made whole again, and its
    '... and N more' lines."""
    problems, more, current = [], [], None
    for line in report.split("\n"):
        if line.startswith("  - "):
            current = [line[4:]]
            problems.append(current)
        elif current is not None and line.startswith("    "):
            current.append(line.strip())
        else:
            current = None
            if line.startswith("  ... and "):
                more.append(line.strip())
    return [" ".join(p) for p in problems], more


def check_page(what, page):
    """Well-formed, self-contained; gives the parsed page or None."""
    try:
        root = ElementTree.fromstring(page)
    except ElementTree.ParseError as error:
        verdict(False, what + ": an XML parser reads the page", str(error))
        return None
    tags = re.findall(r"<[^>]*>", page)
    bad = [t for t in tags if re.match(r"</?(script|svg|canvas|iframe|object|embed|img|link)\b", t, re.I)]
    bad += [t for t in tags if "http" in t.lower() or "xmlns" in t.lower()]
    style = " ".join(e.text or "" for e in root.iter("style"))
    bad += ["url( in a style"] if "url(" in style.lower() else []
    bad += ["@import in a style"] if "@import" in style.lower() else []
    verdict(not bad, what + ": self-contained, well-formed", " ".join(bad[:5]))
    return root


cases = []
with open(os.path.join(directory, "cases")) as table:
    for row in table:
        row = row.strip()
        if not row or row.startswith("#"):
            continue
        name, args = row.split("|", 1)
        if "--records" in args or "--csv" in args:
            continue
        cases.append((name, args.split()))

for name, args in cases:
    status, report, report_err = run(args)
    page_status, page, page_err = run(["--html"] + args)
    verdict(page_status == status, "%s: exit %d as the console's" % (name, page_status), "console %d" % status)
    if status == 2:
        verdict(page == "" and page_err == report_err, name + ": says why, as the console does", page_err[:200])
        continue
    root = check_page(name, page)
    if root is None:
        continue
    body = text_of(root.find("body"))
    console_times = sorted(TIME.findall(report))
    page_times = sorted(TIME.findall(body))
    verdict(page_times == console_times, "%s: the same %d time texts" % (name, len(console_times)),
            "console %s, page %s" % (console_times[:8], page_times[:8]))
    problems, more = console_problems(report)
    items = [text_of(li) for li in root.iter("li")]
    verdict(items == problems, "%s: the same %d problems in the same words" % (name, len(problems)),
            "console %s, page %s" % (problems[:3], items[:3]))
    paragraphs = [text_of(p) for p in root.iter("p")]
    verdict(all(m in paragraphs for m in more), "%s: cut as the console cuts (%d)" % (name, len(more)),
            "%s not in %s" % (more, paragraphs))

# A path with the page's own signs (Windows allows &, not < > "), and
# letters of other scripts: escaped, whole.
signs = "R&D <Rally> \"one\" Пример 日本語" if not windows else "R&D Пример 日本語"
with tempfile.TemporaryDirectory() as scratch:
    folder = os.path.join(scratch, signs)
    os.mkdir(folder)
    with open(os.path.join(directory, "clean.rst"), "rb") as source, open(os.path.join(folder, "pfresult.rst"), "wb") as copy:
        copy.write(source.read())
    shown = signs + ("\\" if windows else "/") + "pfresult.rst"
    status, page, _ = run(["--html", shown], cwd=scratch)
    root = check_page("a path of signs and scripts", page)
    if root is not None:
        paths = [text_of(p) for p in root.iter("p") if p.get("class") == "path"]
        verdict(paths == ["in " + shown], "a path of signs and scripts shows whole", str(paths))
        verdict(text_of(root.find("head/title")).endswith(shown), "and in the title")

summary()

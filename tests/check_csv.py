#!/usr/bin/env python3
"""tollvane-bests --csv, read back by Python's csv module: every row's times
against the ones the report (one file) or the comparison (two files) prints
for the same stage, converted from the time text; and every stage those
show a time for has its row.
    check_csv.py DIR COMMAND...   (DIR: tests/bests; COMMAND runs the tool)"""
import csv
import io
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "support"))
from checks import summary, verdict  # noqa: E402

directory, command = sys.argv[1], sys.argv[2:]


def run(*args):
    """The output as text; a CSV's byte-order mark, which a spreadsheet
    needs, is checked and left out."""
    done = subprocess.run(command + list(args), cwd=directory, capture_output=True)
    out = done.stdout
    if "--csv" in args:
        verdict(out.startswith(b"\xef\xbb\xbf"), "%s begins with UTF-8's byte-order mark" % " ".join(args))
        out = out[3:]
    return out.decode("utf-8")


def seconds(text):
    """A time text of the pages as the CSV writes it: "01:36.500" is
    96.500, "--:--.---" nothing, "+00:01.125" 1.125, and a time too large
    for its fields nothing: a numeric column holds a number or nothing."""
    if text in ("", "--:--.---"):
        return ""
    sign = "-" if text.startswith("-") else ""
    text = text.lstrip("+- ")
    if text == "**:**.***":
        return ""
    minutes, rest = text.split(":")
    whole, milliseconds = rest.split(".")
    value = int(minutes) * 60 + int(whole)
    if value == 0 and milliseconds == "000":
        return "0.000"
    return "%s%d.%s" % (sign, value, milliseconds)


ROW = re.compile(r"^  (\d)\) (.+?)\s{2,}(.*)$")


def shown(text):
    """(rally, stage number) -> the times of a report's or comparison's row."""
    rows, rally = {}, None
    for line in text.splitlines():
        if line.startswith("Rally "):
            rally = line[len("Rally "):].split("  ")[0]
            continue
        match = ROW.match(line)
        if match and rally:
            rows[(rally, match.group(1))] = match.group(3)
    return rows


def records(text):
    return list(csv.reader(io.StringIO(text, newline="")))


# One file: the report's three columns.
for name in ("rallies.rst", "zero-nan.rst", "every-problem.rst", "friend.rst"):
    report = shown(run(name))
    table = records(run("--csv", name))
    verdict(table[0] == ["rally", "stage", "title", "stage id", "check point 1", "check point 2", "stage time"],
            name + ": the heading row", repr(table[0]))
    for row in table[1:]:
        times = report.get((row[0], row[1]), "").split()
        verdict([seconds(t) for t in times] == row[4:7],
                "%s: %s %s as the report shows it" % (name, row[2], row[4:7]), repr(times))
    listed = {(row[0], row[1]) for row in table[1:]}
    for key, times in report.items():
        if any(t != "--:--.---" for t in times.split()):
            verdict(key in listed, "%s: %s %s has its row" % (name, key[0], key[1]))

# Two files: each stage time and the difference, as the comparison shows them.
for first, second in (("rallies.rst", "friend.rst"), ("rallies.rst", "rallies-reordered.rst")):
    comparison = run(first, second)
    table = records(run("--csv", first, second))
    verdict(table[0][4] == first + ": check point 1" and table[0][7] == second + ": check point 1"
            and table[0][10] == "stage time difference", "%s and %s: the heading row" % (first, second),
            repr(table[0]))
    # The comparison's columns: first's time at 30, second's at 45, the difference after.
    lines = {}
    rally = None
    for line in comparison.splitlines():
        if line.startswith("Rally "):
            rally = line[len("Rally "):]
        elif ROW.match(line) and rally:
            number = ROW.match(line).group(1)
            lines[(rally, number)] = (line[24:39].strip(), line[39:54].strip(), line[54:69].strip())
    for row in table[1:]:
        a, b, difference = lines.get((row[0], row[1]), ("?", "?", "?"))
        expected = [seconds(a), seconds(b), seconds(difference)]
        verdict([row[6], row[9], row[10]] == expected,
                "%s and %s: %s %s" % (first, second, row[2], [row[6], row[9], row[10]]), repr(expected))

summary()

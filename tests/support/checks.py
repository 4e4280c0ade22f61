"""What the Python checks share, as tests/checks.sh is the shell checks':
verdict, which says ok or FAILED (with a detail) for one outcome and counts
it; summary, the closing "N passed, N failed" line and the exit status; and
TIME, the pattern of a time text of the pages, a difference's sign
included. A check imports it from its own folder's support/."""
import re
import sys

TIME = re.compile(r"[+-]?(?:\d+:\d\d\.\d\d\d|--:--\.---|\*\*:\*\*\.\*\*\*)")
_tally = {"passed": 0, "failed": 0}


def verdict(ok, what, detail=""):
    """Counts one outcome and says it; gives it back."""
    if ok:
        _tally["passed"] += 1
        print("ok: " + what)
    else:
        _tally["failed"] += 1
        print("FAILED: " + what + (": " + detail if detail else ""))
    return ok


def summary():
    """The closing line, and exit status 1 where anything failed."""
    print("%d passed, %d failed" % (_tally["passed"], _tally["failed"]))
    sys.exit(1 if _tally["failed"] else 0)

#!/usr/bin/env python3
"""Files a player may drop on tollvane-bests, for the bench (scripts/bench):
    bests_files.py FOLDER
writes into FOLDER random.bin, 100 MB of random bytes, and records-N.rst,
personal-best files of N records, for N = 10^4, 10^5, 10^6 and 2 * 10^6
(100 MB): one record of a catalogued stage, every other of a stage id of its
own, then the game's end mark."""
import os
import struct
import sys

folder = sys.argv[1]
with open(os.path.join(folder, "random.bin"), "wb") as out:
    out.write(os.urandom(100 << 20))
record = struct.Struct("<i4sfff32s")
for count in (10**4, 10**5, 10**6, 2 * 10**6):
    with open(os.path.join(folder, "records-%d.rst" % count), "wb") as out:
        out.write(b"\0" * 12)
        out.write(record.pack(10, b"\0" * 4, 30.0, 60.0, 90.0, b"\0" * 32))
        out.write(b"".join(record.pack(1000 + i, b"\0" * 4, 30.0, 60.0, 90.0, b"\0" * 32)
                           for i in range(count - 1)))
        out.write(b"\0" * 52)

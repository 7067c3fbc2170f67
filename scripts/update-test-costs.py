#!/usr/bin/env python3
"""Writes cmake/TestCosts.txt from the CTest runs of a build folder (default build-tests).

The table gives CTest each case's cost (its seconds in the sanitized build), so that a fresh clone
starts the longest cases first: a line "<seconds> <binary>" for every case of a test binary (the mean
of its cases), a line "<seconds> <binary> <case>" for each case of a second or more. Binaries the run
did not reach keep their lines. Run it after a whole run of the test command:
    scripts/update-test-costs.py [build folder]
"""
import json
import os
import re
import subprocess
import sys

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build-tests")
table = os.path.join(top, "cmake", "TestCosts.txt")
# Cases this long or longer get a line of their own.
OWN_LINE = 1.0

listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                                    capture_output=True, text=True).stdout)
binary_of = {}
for test in listing["tests"]:
    labels = next((p["value"] for p in test.get("properties", []) if p["name"] == "LABELS"), [])
    if labels:
        binary_of[test["name"]] = labels[0]

# CTest's own averages of the cases' times in that folder (the last run's times after a first run).
seconds = {}
with open(os.path.join(build, "Testing", "Temporary", "CTestCostData.txt"), errors="replace") as data:
    for line in data:
        if line.startswith("---"):
            break
        parts = line.split()
        if len(parts) == 3:
            seconds[parts[0]] = float(parts[2])

measured = {}
for case, time in seconds.items():
    if case in binary_of:
        measured.setdefault(binary_of[case], {})[case] = time

kept = {}
header = []
if os.path.exists(table):
    with open(table) as old:
        for line in old:
            if not re.match(r"^[0-9]", line):
                if not kept:
                    header.append(line)
                continue
            parts = line.split()
            if parts[1] not in measured:
                kept.setdefault(parts[1], []).append(line)

lines = []
for binary in sorted(set(measured) | set(kept)):
    if binary not in measured:
        lines.extend(kept[binary])
        continue
    cases = measured[binary]
    lines.append("%.1f %s\n" % (sum(cases.values()) / len(cases), binary))
    for case, time in sorted(cases.items(), key=lambda item: (-item[1], item[0])):
        if time >= OWN_LINE and " " not in case:
            lines.append("%.1f %s %s\n" % (time, binary, case))

with open(table + ".tmp", "w") as out:
    out.writelines(header or ["# Written by scripts/update-test-costs.py: the seconds of each test case in the sanitized build.\n"])
    out.writelines(lines)
os.replace(table + ".tmp", table)
print("%s: %d lines, %d cases measured" % (table, len(lines), len(seconds)))

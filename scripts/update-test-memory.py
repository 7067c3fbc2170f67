#!/usr/bin/env python3
"""Writes cmake/TestMemory.txt: the memory each window test binary's cases take under AddressSanitizer.

A window test (an X server of its own) holds the toolkit, the rendering library and often a whole viewer
in its process; CTest starts no more of them at once than the machine's memory takes (the "memory"
resource of cmake/OrvaneTargets.cmake), each taking its binary's share. A line "<MiB> <binary>" is the
largest peak resident size one of its cases reached, each case run alone as CTest runs it, in the
test command's sanitizer settings; binaries missing from the table take the default share. The short
run of each benchmark program (bench/CMakeLists.txt) is measured the same way, under the program's name.
Run it on a build of the test command (scripts/run-tests.sh):
    scripts/update-test-memory.py [build folder] [binary ...]
"""
import concurrent.futures
import json
import os
import re
import subprocess
import sys

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build-tests")
only = set(sys.argv[2:])
table = os.path.join(top, "cmake", "TestMemory.txt")

listing = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                                    capture_output=True, text=True).stdout)
cases = []
for test in listing["tests"]:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    groups = json.dumps(properties.get("RESOURCE_GROUPS", []))
    binary = (properties.get("LABELS") or [""])[0]
    # The window tests ask for memory alone; the whole-program tests for a program place too.
    if '"memory"' not in groups or '"programs"' in groups or (only and binary not in only):
        continue
    cases.append((binary, test["command"], properties.get("WORKING_DIRECTORY", build)))

# As the test command runs them.
settings = subprocess.run(["bash", "-c", 'source "$top/scripts/sanitizer-env.sh" && env -0'], check=True,
                          capture_output=True, env=dict(os.environ, top=top)).stdout
environment = dict(entry.split("=", 1) for entry in settings.decode().split("\0") if "=" in entry)


def peak(case):
    binary, command, folder = case
    run = subprocess.run(["/usr/bin/time", "-f", "peak %M"] + command, cwd=folder, env=environment,
                         capture_output=True, text=True)
    found = re.findall(r"^peak (\d+)$", run.stderr, re.M)
    if run.returncode != 0 or not found:
        sys.exit(f"{' '.join(command)} failed (status {run.returncode}): no memory measured")
    return binary, int(found[-1]) // 1024


largest = {}
# A few at a time: the peaks are the cases' own, not those of a crowded machine.
with concurrent.futures.ThreadPoolExecutor(max(1, (os.cpu_count() or 4) // 3)) as pool:
    for binary, mib in pool.map(peak, cases):
        largest[binary] = max(mib, largest.get(binary, 0))

kept = {}
if os.path.exists(table):
    for line in open(table):
        parts = line.split()
        if len(parts) == 2 and parts[0].isdigit():
            kept[parts[1]] = int(parts[0])
kept.update(largest)
with open(table + ".tmp", "w") as out:
    out.write("# <MiB> <binary>: the largest peak resident size of one case of a window test binary (or of a\n"
              "# benchmark's short run) under AddressSanitizer (scripts/update-test-memory.py); CTest shares the\n"
              "# memory out by it.\n")
    for binary in sorted(kept):
        out.write(f"{kept[binary]} {binary}\n")
os.replace(table + ".tmp", table)
print(f"{len(largest)} binaries measured, {len(kept)} in {table}")

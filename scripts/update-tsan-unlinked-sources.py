#!/usr/bin/env python3
"""Writes cmake/TsanUnlinkedSources.txt again: the sources of the build's static and object libraries
that none of the ThreadSanitizer build's test programs links, which that build then leaves out.

Usage: scripts/update-tsan-unlinked-sources.py [build folder] (default: build-tsan-sources)
Configures the folder as a ThreadSanitizer build that compiles every source, builds the test programs
of scripts/run-tsan-tests.sh in it, links each once more with a link map, and lists every object of
their static libraries that no map names as included, by its source."""
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(top, "build-tsan-sources"))
table = os.path.join(top, "cmake", "TsanUnlinkedSources.txt")


def test_programs():
    script = open(os.path.join(top, "scripts", "run-tsan-tests.sh")).read()
    block = re.search(r"^default_targets=\(\n(.*?)^\)", script, re.S | re.M)
    return block.group(1).split()


def commands(target):
    out = subprocess.run(["ninja", "-C", build, "-t", "commands", target], check=True,
                         capture_output=True, text=True).stdout
    return out.splitlines()


def main():
    targets = test_programs()
    subprocess.run(["cmake", "-S", top, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DORVANE_TSAN=ON", "-DORVANE_TSAN_EVERY_SOURCE=ON", "-DORVANE_BUILD_BENCH=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "--target", *targets], check=True, stdout=subprocess.DEVNULL)

    members = set()   # objects of the static libraries (thin archives name them)
    linked = set()    # objects a program links: named on its link line, or included from a library
    links = {}        # every program and module the test programs need built (tools they run too)
    for target in targets:
        for line in commands(target):
            for step in line.split("&&"):
                words = shlex.split(step)
                if len(words) > 3 and os.path.basename(words[0]) == "ar" and words[1].startswith("qc"):
                    members.update(w for w in words[3:] if w.endswith(".o"))
                elif "-o" in words and "-c" not in words and os.path.basename(words[0]) in ("c++", "g++", "cc", "gcc"):
                    links[words[words.index("-o") + 1]] = words
    with tempfile.TemporaryDirectory() as scratch:
        for number, (output, words) in enumerate(sorted(links.items())):
            linked.update(w for w in words if w.endswith(".o"))
            mapped = os.path.join(scratch, f"{number}.map")
            words = list(words)
            at = words.index("-o")
            words[at + 1] = os.path.join(scratch, f"{number}.out")
            words.insert(at, "-Wl,-Map=" + mapped)
            subprocess.run(words, cwd=build, check=True, stdout=subprocess.DEVNULL)
            text = open(mapped, errors="replace").read()
            marker = "Archive member included to satisfy reference by file (symbol)\n\n"
            if marker not in text:
                continue
            included = text.split(marker, 1)[1].split("\n\n", 1)[0]
            for entry in included.splitlines():
                if entry and not entry.startswith(" "):
                    name = entry.split()[0]
                    archive = re.match(r"^.+?\.a\((.+)\)$", name)
                    linked.add(os.path.normpath(archive.group(1) if archive else name))

    sources = {}
    for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
        words = shlex.split(entry["command"])
        sources[os.path.normpath(words[words.index("-o") + 1])] = entry["file"]
    unlinked = []
    for member in sorted(members - linked):
        source = os.path.normpath(sources[os.path.normpath(member)])
        if source.startswith(build + os.sep):
            unlinked.append("$build/" + os.path.relpath(source, build))
        else:
            unlinked.append(os.path.relpath(source, top))
    with open(table + ".tmp", "w") as out:
        out.write("# The library sources that no program of the ThreadSanitizer build's tests links, which that build\n"
                  "# leaves out; written by scripts/update-tsan-unlinked-sources.py (\"$build/\": generated).\n")
        out.write("".join(line + "\n" for line in sorted(unlinked)))
    os.replace(table + ".tmp", table)
    print(f"{len(unlinked)} of {len(members)} library objects are linked by no program the tests need: {table}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Fetches, eight at a time, the package archives that `apt-get install --print-uris` lists on its
standard input into apt's archive folder (the first argument), so that apt, which fetches them one after
the other, finds them there. An archive is kept only when it has the SHA-256 sum of the signed package
index (as apt-cache shows it); apt checks it again and fetches whatever this did not. Never fails: a
mirror this cannot reach is left to apt."""
import hashlib
import os
import re
import subprocess
import sys
import urllib.parse
import urllib.request
from concurrent.futures import ThreadPoolExecutor


def index_sums(names):
    """The SHA-256 sum of each pool file of the packages (name=version), by its file name."""
    shown = subprocess.run(["apt-cache", "show", *names], capture_output=True, text=True).stdout
    sums = {}
    for stanza in shown.split("\n\n"):
        filename = re.search(r"^Filename: (.+)$", stanza, re.M)
        sha256 = re.search(r"^SHA256: ([0-9a-f]{64})$", stanza, re.M)
        if filename and sha256:
            sums[os.path.basename(filename.group(1))] = sha256.group(1)
    return sums


def fetch(url, part, target, sha256):
    try:
        digest = hashlib.sha256()
        with urllib.request.urlopen(url, timeout=60) as answer, open(part, "wb") as out:
            for block in iter(lambda: answer.read(1 << 20), b""):
                digest.update(block)
                out.write(block)
        if digest.hexdigest() == sha256:
            os.replace(part, target)
            return True
    except OSError:
        pass
    if os.path.exists(part):
        os.remove(part)
    return False


def main():
    archives = sys.argv[1]
    wanted = []
    for line in sys.stdin:
        listed = re.match(r"^'([^']+)' (\S+) \d+ ", line)
        if listed:
            wanted.append((listed.group(1), listed.group(2)))
    if not wanted:
        return
    # The local name is <package>_<version>_<architecture>.deb, the version's colon written %3a.
    names = []
    for _, local in wanted:
        package, version, _ = local[:-len(".deb")].split("_")
        names.append(f"{package}={urllib.parse.unquote(version)}")
    sums = index_sums(names)
    jobs = []
    for url, local in wanted:
        sha256 = sums.get(urllib.parse.unquote(os.path.basename(urllib.parse.urlparse(url).path)))
        if sha256:
            jobs.append((url, os.path.join(archives, "partial", local + ".fetched"), os.path.join(archives, local),
                         sha256))
    with ThreadPoolExecutor(8) as pool:
        done = list(pool.map(lambda job: fetch(*job), jobs))
    print(f"Fetched {sum(done)} of {len(wanted)} package archives beforehand")


if __name__ == "__main__":
    try:
        main()
    except Exception as error:  # whatever goes wrong here, apt fetches the archives itself
        print(f"The package archives are left to apt: {error}")

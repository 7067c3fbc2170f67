#!/usr/bin/env bash
# Installs, as root, the Debian packages of scripts/debian-packages.txt that are missing.
# A machine that has them all installs nothing and needs no network.
# Usage: scripts/install-packages.sh [build|tests] (default: both): those that build the system, above
# the list's line "# --- run by the tests", or those below it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
part=${1:-all}
case "$part" in
  build) range='1,/^# --- run by the tests/' ;;
  tests) range='/^# --- run by the tests/,$' ;;
  all) range='1,$' ;;
  *) echo "usage: $0 [build|tests]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(sed -n -e "${range}p" "$here/debian-packages.txt" | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$')
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Just after boot another apt or dpkg often holds the lock (unattended upgrades): wait for it.
lock_wait=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${lock_wait[@]}" update -qq
$sudo apt-get "${lock_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"

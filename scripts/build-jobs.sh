#!/usr/bin/env bash
# Prints how many compile jobs fit this machine: no more than its cores, and no more than its
# available memory divided by what one job may take ($1, in MB).
per_job_kb=$(( ${1:-1000} * 1000 ))
mem_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo)
jobs=$(( mem_kb / per_job_kb ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 2 ] && jobs=2
echo "$jobs"

#!/usr/bin/env bash
# Runs every fuzz target the build made, each for a fixed time.
set -euo pipefail
build=$1
seconds=${2:-60}
found=0
while IFS= read -r f; do
  found=1
  echo "== $(basename "$f") for ${seconds}s"
  corpus="$build/corpus/$(basename "$f")"
  mkdir -p "$corpus"
  "$f" -max_total_time="$seconds" -rss_limit_mb=4096 "$corpus"
done < <(find "$build" -type f -name 'fuzz_*' -perm -u+x | sort)
[ "$found" = 1 ] || echo "fuzz: no fuzz targets yet"

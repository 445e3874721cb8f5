#!/usr/bin/env bash
# Runs every benchmark program the build made under bench/.
set -euo pipefail
build=$1
found=0
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  QT_QPA_PLATFORM=offscreen "$b"
done
[ "$found" = 1 ] || echo "bench: no benchmark programs yet"

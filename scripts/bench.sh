#!/usr/bin/env bash
# Runs every benchmark program the build made under bench/, each whatever the others find
# (a missed goal, a crash), then lists those that missed a goal or failed and exits non-zero
# when there is one. A benchmark misses a goal when it exits non-zero or prints "NOT MET".
set -uo pipefail
build=$1
found=0
failed=()
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  found=1
  name=$(basename "$b")
  echo "== $name"
  out=$(mktemp)
  QT_QPA_PLATFORM=offscreen "$b" 2>&1 | tee "$out"
  rc=${PIPESTATUS[0]}
  if [ "$rc" -ne 0 ]; then
    failed+=("$name (exit $rc)")
  elif grep -q 'NOT MET' "$out"; then
    failed+=("$name (a goal not met)")
  fi
  rm -f "$out"
done
if [ "$found" = 0 ]; then
  echo "bench: no benchmark programs yet"
  exit 0
fi
if [ "${#failed[@]}" -gt 0 ]; then
  echo "== missed"
  printf '  %s\n' "${failed[@]}"
  exit 1
fi
echo "== every goal met"

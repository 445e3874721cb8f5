#!/usr/bin/env bash
# Runs every fuzz target the build made, all at once, each for a fixed time, over a corpus kept
# in the build folder and seeded from the repository: `<package>/fuzz/<target>.seeds` (one input
# a line), the findings kept under `<package>/fuzz/<target>/`, and for the record and error
# targets the bodies of the service fixtures. Ends non-zero when a target found something; its
# input is then under <build>/fuzz-findings/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$1
seconds=${2:-60}

mapfile -t targets < <(find "$build" -type f -name 'fuzz_*' -perm -u+x ! -name '*_replay' | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets yet"
  exit 0
fi

fixtures="$here/zuvo_testing/fixtures"
# Writes each line of standard input to its own file "<folder>/<prefix>-<n>".
split_lines() {
  awk -v d="$1" -v p="$2" 'length($0) > 0 { f = sprintf("%s/%s-%d", d, p, NR); printf "%s", $0 > f; close(f) }'
}

seed() {
  local name=$1 out=$2
  rm -rf "$out"
  mkdir -p "$out"
  for list in "$here"/*/fuzz/"$name".seeds; do
    [ -f "$list" ] && split_lines "$out" "line-$(basename "$(dirname "$(dirname "$list")")")" <"$list"
  done
  for kept in "$here"/*/fuzz/"$name"; do
    [ -d "$kept" ] && cp "$kept"/* "$out"/ 2>/dev/null || true
  done
  case $name in
  fuzz_records)
    # A reply's body, its data and each item of a data list.
    find "$fixtures" -name '*.json' -print0 | sort -z |
      xargs -0 cat | jq -c '.body // empty | ., (.data? // empty), (.data[]? // empty)' |
      split_lines "$out" fixture
    ;;
  fuzz_errors)
    # "<status>[,<retry-after>] <body>" of every refusing reply.
    find "$fixtures" -name '*.json' -print0 | sort -z | xargs -0 cat |
      jq -r 'select((.status // 200) >= 300) | "\(.status)"
        + (if .headers["Retry-After"] then "," + .headers["Retry-After"] else "" end)
        + " " + (.body // "" | tojson)' |
      split_lines "$out" fixture
    ;;
  fuzz_hls)
    # Each download grant's playlist text, one input a playlist.
    local n=0
    while IFS= read -r playlist; do
      n=$((n + 1))
      jq -j . <<<"$playlist" >"$out/fixture-$n"
    done < <(find "$fixtures" -name '*.json' -print0 | sort -z | xargs -0 cat |
      jq -c '.. | objects | .manifest? // empty | strings')
    ;;
  fuzz_payments)
    find "$fixtures" -path '*payments*' -name '*.json' -print0 | sort -z | xargs -0 cat |
      jq -c '.body // empty' | split_lines "$out" fixture
    ;;
  fuzz_live)
    # Every ticket message of the fixtures as a live frame, its data as an object and as text.
    find "$fixtures" -path '*tickets*' -name '*.json' -print0 | sort -z | xargs -0 cat |
      jq -c '.. | objects | select(has("body") and has("created_at")) |
        {event: "ticket.message", channel: "private-tickets.1", data: {message: .}},
        {event: "ticket.message", channel: "private-tickets.1", data: ({message: .} | tojson)}' |
      split_lines "$out" fixture
    ;;
  fuzz_routes)
    # The in-app links the fixtures carry.
    find "$fixtures" -name '*.json' -print0 | sort -z | xargs -0 cat |
      jq -r '.. | strings | select(startswith("/") or startswith("https://"))' |
      split_lines "$out" fixture
    ;;
  esac
}

mkdir -p "$build/fuzz-logs" "$build/fuzz-findings" "$build/fuzz-seeds"
pids=()
names=()
for t in "${targets[@]}"; do
  name=$(basename "$t")
  corpus="$build/corpus/$name"
  seeds="$build/fuzz-seeds/$name"
  mkdir -p "$corpus"
  seed "$name" "$seeds"
  echo "== $name for ${seconds}s ($(find "$corpus" -type f | wc -l) in corpus, $(find "$seeds" -type f | wc -l) seeds)"
  "$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$name-" "$corpus" "$seeds" \
    >"$build/fuzz-logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

status=0
printf '%-20s %12s %9s %9s %9s %9s  %s\n' target executions cov-start cov-end corpus ft result
for i in "${!pids[@]}"; do
  name=${names[$i]}
  log="$build/fuzz-logs/$name.log"
  result=clean
  wait "${pids[$i]}" || { result="FOUND (see $log)"; status=1; }
  started=$(grep -m1 -E '^#[0-9]+[[:space:]]+INITED' "$log" | grep -oE 'cov: [0-9]+' | grep -oE '[0-9]+' || echo -)
  last=$(grep -E '^#[0-9]+[[:space:]]+(INITED|NEW|REDUCE|pulse|DONE)' "$log" | tail -1 || true)
  cov=$(grep -oE 'cov: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo -)
  ft=$(grep -oE 'ft: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo -)
  corp=$(grep -oE 'corp: [0-9]+' <<<"$last" | grep -oE '[0-9]+' || echo -)
  execs=$(grep -oE 'number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+' || echo -)
  printf '%-20s %12s %9s %9s %9s %9s  %s\n' "$name" "$execs" "$started" "$cov" "$corp" "$ft" "$result"
done
# `times` in a pipe would report a subshell's children.
cpu=$(mktemp)
times >"$cpu"
echo "CPU time of the targets (user, system): $(tail -1 "$cpu")"
rm -f "$cpu"
exit $status

#!/usr/bin/env bash
# Builds the program as shipped (Release, static packages, no tests, only the zuvo target)
# pinned to a test build's end-to-end service: its certificate pinned and trusted for pictures
# and media, the service's address as the API base URL. The journeys of that test build drive
# it. Configures again only when a setting differs; builds only what changed; one run at a time
# per folder (the journeys call it too, to drive the current sources).
#
#   scripts/shipped.sh TEST_BUILD_DIR      (ZUVO_JOBS=N: build jobs, default nproc)
#   The folder is the test build's ZUVO_E2E_SHIPPED_BUILD (default TEST_BUILD_DIR-shipped).
set -euo pipefail
config="${1:?usage: shipped.sh TEST_BUILD_DIR}/e2e/config.json"
[ -f "$config" ] || { echo "shipped: $config is missing: configure the test build first" >&2; exit 1; }
shipped=$(jq -r .program_build "$config")
cert="$(jq -r .cert_dir "$config")/cert.pem"
base="https://127.0.0.1:$(jq -r .port "$config")/api"
pins=$(base64 -w0 "$cert")
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$1/CMakeCache.txt")
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$1/CMakeCache.txt")

mkdir -p "$shipped"
exec 9>"$shipped/.shipped.lock"
flock 9

cached() { sed -n "s/^$1:[A-Z]*=//p" "$shipped/CMakeCache.txt" 2>/dev/null; }
if [ "$(cached ZUVO_TLS_PINS)" != "$pins" ] || [ "$(cached ZUVO_API_BASE_URL)" != "$base" ] ||
  [ "$(cached ZUVO_MEDIA_CA)" != "$cert" ] || [ "$(cached CMAKE_BUILD_TYPE)" != Release ]; then
  cmake -S "$source" -B "$shipped" ${generator:+-G "$generator"} -DCMAKE_BUILD_TYPE=Release \
    -DZUVO_TESTS=OFF -DZUVO_TLS_PINS="$pins" -DZUVO_API_BASE_URL="$base" -DZUVO_MEDIA_CA="$cert"
fi
cmake --build "$shipped" --target zuvo -j"${ZUVO_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Starts the program from a build folder against the local fake service: the service is
# started on 127.0.0.1 with a certificate of its own, the program is (re)built with that
# certificate pinned and the service's address as its API base URL, and the service is
# stopped when the program exits. Without the service the program is pinned to a stand-in
# certificate and finds no service. Without a display it runs under the offscreen platform.
#
#   scripts/run.sh BUILD_DIR [program arguments...]
#   ZUVO_RUN_PORT=N picks the service's port (default: a free one).
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR [arguments...]}" && pwd)
shift
work="$build/run"
mkdir -p "$work"
service="$build/zuvo_testing/zuvo-fake-service"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi

pid=""
stop_service() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
trap stop_service EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -x "$service" ]; then
  log="$work/service.log"
  : >"$log"
  "$service" --port "${ZUVO_RUN_PORT:-0}" --cert-out "$work/service.pem" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    grep -q '^ZUVO_TLS_PINS=' "$log" && break
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "run: the fake service did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    sleep 0.1
  done
  pins=$(sed -n 's/^ZUVO_TLS_PINS=//p' "$log")
  base=$(sed -n 's/^listening on //p' "$log")
  if [ -z "$pins" ] || [ -z "$base" ]; then
    echo "run: the fake service gave no address or certificate:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "run: fake service at $base"
else
  echo "run: $service is not built; starting without the local service"
  if [ ! -s "$work/standin.pem" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=127.0.0.1 \
      -addext subjectAltName=IP:127.0.0.1 -keyout "$work/standin.key" \
      -out "$work/standin.pem" 2>/dev/null
  fi
  pins=$(base64 -w0 "$work/standin.pem")
  base="https://127.0.0.1:${ZUVO_RUN_PORT:-8443}/api"
fi

# The pins and the base URL are build settings: rebuild when they differ from the build's.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [ "$(cached ZUVO_TLS_PINS)" != "$pins" ] || [ "$(cached ZUVO_API_BASE_URL)" != "$base" ]; then
  cmake "$build" -DZUVO_TLS_PINS="$pins" -DZUVO_API_BASE_URL="$base" >/dev/null
  cmake --build "$build" --target zuvo
fi

set +e
"$build/zuvo_desktop/zuvo" "$@"
code=$?
set -e
exit "$code"

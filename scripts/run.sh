#!/usr/bin/env bash
# Starts the program from a build folder against the local fake service: the service is
# started on 127.0.0.1 with the demo data before the repository's fixtures and a certificate
# kept in the build folder, the program is (re)built with that certificate pinned (and
# trusted for pictures and media) and the service's address as its API base URL, and the
# service is stopped when the program exits. The certificate and the port are kept between
# runs, so a second run starts without building. Without the service the program is pinned to
# a stand-in certificate and finds no service. Without a display it runs offscreen.
#
#   scripts/run.sh BUILD_DIR [--route LOCATION] [program arguments...]
#   --route stores LOCATION as the window's remembered location, where the program opens.
#   ZUVO_RUN_PORT=N picks the service's port (default: the last run's, else a free one).
#   The service's log (one line per request) is BUILD_DIR/run/service.log.
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR [arguments...]}" && pwd)
shift
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--route" ]; then
  route="${2:?usage: run.sh BUILD_DIR --route LOCATION [arguments...]}"
  shift 2
  prefs="${XDG_DATA_HOME:-$HOME/.local/share}/zuvo/preferences.json"
  mkdir -p "$(dirname "$prefs")"
  [ -s "$prefs" ] || echo '{}' >"$prefs"
  jq --arg route "$route" '.["zuvo.window.route"] = $route' "$prefs" >"$prefs.new"
  mv "$prefs.new" "$prefs"
fi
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

log="$work/service.log"
# Starts the service on port $1; sets pid and base, fails when it does not come up.
start_service() {
  : >"$log"
  "$service" --port "$1" --cert-dir "$work/demo-cert" --otp-code 12345 \
    --fixtures "$here/zuvo_testing/demo" --fixtures "$here/zuvo_testing/fixtures" \
    --media "$build/media" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 100); do
    grep -q '^listening on ' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  base=$(sed -n 's/^listening on //p' "$log")
  [ -n "$base" ]
}

# A test build's program is pinned to its journeys' service (certificate and port): run that.
config="$build/e2e/config.json"
if [ -x "$service" ] && [ -s "$config" ]; then
  port=$(jq -r .port "$config")
  mkdir -p "$work/demo-cert"
  cp "$(jq -r .cert_dir "$config")"/*.pem "$work/demo-cert/"
  ZUVO_RUN_PORT="$port"
fi

if [ -x "$service" ]; then
  port="${ZUVO_RUN_PORT:-$(cat "$work/port" 2>/dev/null || echo 0)}"
  if ! start_service "$port"; then
    if [ -n "${ZUVO_RUN_PORT:-}" ] || [ "$port" = 0 ]; then
      echo "run: the fake service did not start:" >&2
      cat "$log" >&2
      exit 1
    fi
    # The last run's port is taken: any free one.
    stop_service
    start_service 0 || { echo "run: the fake service did not start:" >&2; cat "$log" >&2; exit 1; }
  fi
  echo "$base" | sed -n 's|^https://127.0.0.1:\([0-9]*\)/.*|\1|p' >"$work/port"
  cert="$work/demo-cert/cert.pem"
  pins=$(base64 -w0 "$cert")
  echo "run: fake service at $base (log: $log)"
else
  echo "run: $service is not built; starting without the local service"
  if [ ! -s "$work/standin.pem" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 3650 -subj /CN=127.0.0.1 \
      -addext subjectAltName=IP:127.0.0.1 -keyout "$work/standin.key" \
      -out "$work/standin.pem" 2>/dev/null
  fi
  cert="$work/standin.pem"
  pins=$(base64 -w0 "$cert")
  base="https://127.0.0.1:${ZUVO_RUN_PORT:-8443}/api"
fi

# The pins, the base URL and the media authority are build settings: rebuild when they
# differ from the build's.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
if [ "$(cached ZUVO_TLS_PINS)" != "$pins" ] || [ "$(cached ZUVO_API_BASE_URL)" != "$base" ] ||
  [ "$(cached ZUVO_MEDIA_CA)" != "$cert" ]; then
  cmake "$build" -DZUVO_TLS_PINS="$pins" -DZUVO_API_BASE_URL="$base" -DZUVO_MEDIA_CA="$cert" >/dev/null
  cmake --build "$build" --target zuvo
fi

set +e
"$build/zuvo_desktop/zuvo" "$@"
code=$?
set -e
exit "$code"

#!/usr/bin/env bash
# Installs what the build needs on Debian 12 and fetches the bundled fonts.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  cmake ninja-build ccache g++ pkg-config clang libclang-rt-14-dev jq
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-websockets-dev qcoro-qt6-dev qt6-qpa-plugins qt6-shadertools-dev qt6-declarative-private-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml
  qml6-module-qtqml-workerscript qml6-module-qtqml-models qml6-module-qttest
  libgl-dev libegl-dev libvulkan-dev libxcb1-dev
  nlohmann-json3-dev libsqlite3-dev sqlite3 libmpv-dev libavformat-dev libsodium-dev libsecret-1-dev
  libcpp-httplib-dev libssl-dev openssl ffmpeg xvfb xauth libqt6opengl6-dev curl
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-material-design-icons-iconfont libfontconfig-dev dbus dbus-daemon
  # The end-to-end journeys (e2e/): window manager, accessibility bus, real input, screenshots,
  # a network namespace each (unshare, ip) and the ELF reader that tells the shipped program.
  openbox at-spi2-core python3 python3-pyatspi python3-pil xdotool x11-utils dbus-bin
  util-linux iproute2 binutils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "setup: missing packages; run:"
    echo "sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
fi
if ! command -v npm >/dev/null 2>&1; then
  echo "setup: npm is needed to fetch the Vazirmatn font (apt-get install npm)"
  exit 1
fi

# Vazirmatn from the npm registry, checked against known digests.
fonts="$here/third_party/fonts"
sums="$here/scripts/vazirmatn.sha256"
if ! (cd "$fonts" 2>/dev/null && sha256sum --quiet -c "$sums" >/dev/null 2>&1); then
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && npm pack --silent vazirmatn@33.0.3 >/dev/null)
  tar -xzf "$tmp"/vazirmatn-33.0.3.tgz -C "$tmp" package/fonts/ttf
  mkdir -p "$fonts"
  while read -r _ name; do cp "$tmp/package/fonts/ttf/$name" "$fonts/$name"; done <"$sums"
  (cd "$fonts" && sha256sum --quiet -c "$sums") || { echo "setup: Vazirmatn checksum mismatch"; exit 1; }
fi

# The Pusher-protocol server the live socket tests run, installed from its lock file again
# whenever the lock file or package.json changed since the last install.
live="$here/third_party/live-server"
if ! (cd "$live" && sha256sum --quiet -c node_modules/.zuvo-lock.sha256 >/dev/null 2>&1 &&
      [ -f node_modules/@soketi/soketi/bin/server.js ]); then
  (cd "$live" && npm ci --omit=dev --ignore-scripts --no-audit --no-fund --silent &&
   sha256sum package-lock.json package.json >node_modules/.zuvo-lock.sha256)
fi

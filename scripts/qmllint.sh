#!/usr/bin/env bash
# qmllint over every QML module of a build: each module's files, with every module of the build
# on the import path. Any warning fails. Usage: scripts/qmllint.sh BUILD_DIR [MODULE_URI...]
set -euo pipefail
build=$(cd "$1" && pwd); shift
root=$(cd "$(dirname "$0")/.." && pwd)
args=()
for qmldir in $(find "$build" -path '*/qml/Zuvo/*/qmldir' -not -path '*/.rcc/*' | sort); do
  args+=(-I "${qmldir%/Zuvo/*}")
done
for qrc in $(find "$build" -path '*/.rcc/*.qrc' | sort); do
  args+=(--resource "$qrc")
done
args+=(-I "$(qtpaths6 --query QT_INSTALL_QML 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/qml)")
status=0
for qmldir in $(find "$build" -path '*/qml/Zuvo/*/qmldir' -not -path '*/.rcc/*' | sort); do
  uri=$(sed -n 's/^module //p' "$qmldir")
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$uri"; then continue; fi
  pkg=${qmldir#"$build"/}; pkg=${pkg%%/*}
  mapfile -t files < <(cd "$root/$pkg" && git ls-files '*.qml' | grep -v '^tests/' | sed "s#^#$root/$pkg/#")
  [ ${#files[@]} -gt 0 ] || continue
  if ! (cd "$root/$pkg" && /usr/lib/qt6/bin/qmllint --bare "${args[@]}" "${files[@]}"); then
    echo "qmllint: $uri has warnings" >&2
    status=1
  fi
done
exit $status

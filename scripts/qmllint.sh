#!/usr/bin/env bash
# qmllint over every QML module of a build: each module's files, with every module of the build
# on the import path, every warning category on. A warning fails, except as
# scripts/qmllint-pending.txt says, one module a line:
#   URI [COUNT]        its warnings are printed as a count and do not fail;
#   URI CATEGORY...    those categories are off for it, the others fail as usual. A module
#                      still being bound lists `unqualified` (Qt 6.4 flags id-qualified access
#                      from inline components as unqualified unless the document is bound).
# Usage: scripts/qmllint.sh BUILD_DIR [MODULE_URI...]
# ZUVO_QMLLINT_STRICT=1 treats the pending modules like the others.
set -euo pipefail
build=$(cd "$1" && pwd); shift
root=$(cd "$(dirname "$0")/.." && pwd)
qmllint=/usr/lib/qt6/bin/qmllint
pending=
[ "${ZUVO_QMLLINT_STRICT:-}" = 1 ] || pending=$(grep -v '^#' "$root/scripts/qmllint-pending.txt" 2>/dev/null || true)
modules=$(find "$build" -path '*/qml/Zuvo/*qmldir' -not -path '*/.rcc/*' | sort)
args=()
for qmldir in $modules; do
  args+=(-I "$(dirname "$qmldir" | sed -E 's#/Zuvo/.*##')")
done
for qrc in $(find "$build" -path '*/.rcc/*.qrc' | sort); do
  args+=(--resource "$qrc")
done
args+=(-I "$(qtpaths6 --query QT_INSTALL_QML)")
status=0
for qmldir in $modules; do
  uri=$(sed -n 's/^module //p' "$qmldir")
  if [ $# -gt 0 ] && ! printf '%s\n' "$@" | grep -qx "$uri"; then continue; fi
  pkg=${qmldir#"$build"/}; pkg=${pkg%%/*}
  mapfile -t files < <(cd "$root/$pkg" && git ls-files '*.qml' | grep -v '^tests/' | sed "s#^#$root/$pkg/#")
  [ ${#files[@]} -gt 0 ] || continue
  # The module's line: the URI, then a count or the categories that are off.
  line=()
  read -r -a line < <(awk -v uri="$uri" '$1 == uri' <<<"$pending") || true
  off=()
  quiet=0
  if [ ${#line[@]} -gt 0 ]; then
    quiet=1
    for word in "${line[@]:1}"; do
      if [[ $word =~ ^[0-9]+$ ]]; then continue; fi
      off+=("--$word" disable)
      quiet=0
    done
  fi
  out=$(cd "$root/$pkg" && "$qmllint" --bare "${off[@]}" "${args[@]}" "${files[@]}" 2>&1) || true
  count=$(grep -c '^Warning' <<<"$out" || true)
  if [ "$quiet" = 1 ]; then
    echo "qmllint: $uri: $count warnings (pending)"
  elif [ "$count" -gt 0 ]; then
    echo "$out" | grep -A3 '^Warning' >&2
    echo "qmllint: $uri: $count warnings" >&2
    status=1
  else
    echo "qmllint: $uri: clean${off:+ (${line[*]:1} off)}"
  fi
done
exit $status

#!/usr/bin/env bash
# Colours in QML come from the tokens: outside zuvo_tokens no file names a hex colour or a
# Qt.rgba() of literal numbers (one whose alpha is computed from a token's components is fine).
# Usage: scripts/qml-colours.sh
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3}([0-9A-Fa-f]{2})?)?\b|Qt\.rgba\(\s*[-+]?[0-9.]'
if found=$(git grep -nE "$pattern" -- '*.qml' ':!zuvo_tokens/'); then
  echo "$found" >&2
  echo "qml-colours: colour literals outside zuvo_tokens; name them in zuvo_tokens" >&2
  exit 1
fi
echo "qml-colours: clean"

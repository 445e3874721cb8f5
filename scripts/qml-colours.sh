#!/usr/bin/env bash
# Colours in QML come from the tokens: outside zuvo_tokens no file names a hex colour, a
# colour by its name ("white") or a Qt.rgba() of literal numbers (one whose alpha is computed
# from a token's components is fine). "transparent" is no colour.
# Usage: scripts/qml-colours.sh
set -euo pipefail
cd "$(dirname "$0")/.."
names='white|black|red|green|blue|gray|grey|yellow|orange|pink|silver|gold|cyan|magenta|brown|lightgray|lightgrey|darkgray|darkgrey|whitesmoke|gainsboro'
pattern="#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3}([0-9A-Fa-f]{2})?)?\\b|Qt\\.rgba\\(\\s*[-+]?[0-9.]|[:(?,]\\s*\"($names)\""
if found=$(git grep -nE "$pattern" -- '*.qml' ':!zuvo_tokens/'); then
  echo "$found" >&2
  echo "qml-colours: colour literals outside zuvo_tokens; name them in zuvo_tokens" >&2
  exit 1
fi
echo "qml-colours: clean"

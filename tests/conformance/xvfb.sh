#!/usr/bin/env bash
# Runs one test program under its own X server at the smallest screen the program serves:
# Xvfb picks a free display, the program gets it with the xcb platform, and the server is
# stopped however the program ends.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb non installato (scripts/setup)" >&2; exit 1; }
numero=$(mktemp)
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$numero" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$numero"' EXIT
# The server names its display once it is up: a busy machine starts it late, a minute at most.
for _ in $(seq 1200); do
  [ -s "$numero" ] && break
  kill -0 "$server" 2>/dev/null || { echo "Xvfb non parte" >&2; exit 1; }
  sleep 0.05
done
[ -s "$numero" ] || { echo "Xvfb non risponde" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numero")"
export QT_QPA_PLATFORM=xcb
"$@"

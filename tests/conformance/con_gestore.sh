#!/usr/bin/env bash
# Runs one test program on the X server of xvfb.sh under a window manager, as on a shop's desktop:
# windows are framed, activated and given the keyboard by the manager. Use as
#   tests/conformance/xvfb.sh tests/conformance/con_gestore.sh PROGRAM
set -euo pipefail
command -v openbox >/dev/null || { echo "openbox non installato (scripts/setup)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "con_gestore.sh va avviato da xvfb.sh" >&2; exit 1; }
openbox --sm-disable --config-file /dev/null >/dev/null 2>&1 &
gestore=$!
trap 'kill "$gestore" 2>/dev/null || true; wait "$gestore" 2>/dev/null || true' EXIT
# The manager is there once it names itself on the root window.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$gestore" 2>/dev/null || { echo "openbox non parte" >&2; exit 1; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || { echo "openbox non risponde" >&2; exit 1; }
export VELMO_GESTORE_FINESTRE=openbox
"$@"

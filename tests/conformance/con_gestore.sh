#!/usr/bin/env bash
# Runs one test program on the X server of xvfb.sh under a window manager, as on a shop's desktop:
# windows are framed, activated and given the keyboard by the manager. Use as
#   tests/conformance/xvfb.sh tests/conformance/con_gestore.sh PROGRAM
set -euo pipefail
command -v openbox >/dev/null || { echo "openbox non installato (scripts/setup)" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "con_gestore.sh va avviato da xvfb.sh" >&2; exit 1; }
# Each manager has its own cache folder: the log there is emptied by every manager that starts, so
# a shared one loses what a manager that failed said.
cartella=$(mktemp -d)
gestore=
trap 'kill "$gestore" 2>/dev/null || true; wait "$gestore" 2>/dev/null || true; rm -rf "$cartella"' EXIT
# The manager is there once it names itself on the root window.
presente() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
# While other X servers of the same machine start and stop, a manager may fail to open a display
# that answers other clients before and after: it is started again, a few times at most.
for _ in $(seq 5); do
  XDG_CACHE_HOME="$cartella" openbox --sm-disable --config-file /dev/null >/dev/null 2>"$cartella/errori" &
  gestore=$!
  # A busy machine starts the manager late: up to a minute.
  for _ in $(seq 1200); do
    presente && break
    kill -0 "$gestore" 2>/dev/null || break
    sleep 0.05
  done
  presente && break
  kill -0 "$gestore" 2>/dev/null || { wait "$gestore" 2>/dev/null || true; continue; }
  break
done
presente || {
  kill -0 "$gestore" 2>/dev/null && echo "openbox non risponde" >&2 || echo "openbox non parte" >&2
  cat "$cartella/errori" "$cartella/openbox/openbox.log" 2>/dev/null | grep -v -e "Document is empty" -e "parser error" -e '^^*$' >&2 || true
  exit 1
}
export VELMO_GESTORE_FINESTRE=openbox
"$@"

#!/usr/bin/env bash
# Runs a command on Qt's Wayland platform as the one client of its own headless Weston (desktop
# shell, 1024 x 768), and ends that Weston afterwards. The command's exit status is the script's.
set -uo pipefail
runtime="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
mkdir -p "$runtime" && chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
socket="pixaro-weston-$$"
weston --backend=headless-backend.so --width=1024 --height=768 --socket="$socket" --idle-time=0 \
  --log="$runtime/weston-$$.log" &
weston_pid=$!
trap 'kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null' EXIT
for _ in $(seq 100); do
  [[ -S "$runtime/$socket" ]] && break
  sleep 0.1
done
if [[ ! -S "$runtime/$socket" ]]; then
  echo "weston did not start:" >&2
  cat "$runtime/weston-$$.log" >&2
  exit 1
fi
# The desktop shell's panel arrives a moment after the socket; maximised windows leave room for it.
sleep 0.5
WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"

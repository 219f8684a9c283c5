#!/usr/bin/env bash
# Starts the real app, checks that its window opened, asks it to quit the
# way a desktop does (SIGTERM) and expects a clean exit.
#   window_smoke.sh APP x11|dummy
set -u
app=$1
mode=$2
if [ "$mode" = inside-xvfb ]; then  # the x11 case, re-entered under Xvfb
  work=$3
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
fi

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw"
# In a sanitizer build, leaks are checked with suppressions only for system
# libraries. Under X the GL and X client stacks leave leftovers at exit that
# their unwinding cannot even name, so the x11 run checks none; the dummy
# video driver's run checks the app's own code.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
if [ "$mode" != dummy ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
fi
run() {
  "$app" --dataDir="$work/data" 2>"$work/err" &
  pid=$!
  # Asked to quit once its window is open and the sound card has begun to
  # drain; if it ends by itself before, what it said tells why.
  until grep -q "window open" "$work/err" && [ -s "$work/audio.raw" ]; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -TERM "$pid"
  wait "$pid"
  echo "exit code $?" >>"$work/err"
}

if [ "$mode" = inside-xvfb ]; then
  run
  exit 0
elif [ "$mode" = x11 ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run missing"; exit 77; }
  SDL_VIDEODRIVER=x11 xvfb-run -a -s "-screen 0 600x900x24" "$0" "$app" inside-xvfb "$work"
else
  export SDL_VIDEODRIVER=dummy
  run
fi

cat "$work/err"
grep -q "window open (video $mode" "$work/err" || { echo "FAIL: no window"; exit 1; }
grep -q "exit code 0" "$work/err" || { echo "FAIL: unclean exit"; exit 1; }
[ -s "$work/audio.raw" ] || { echo "FAIL: the sound card was never drained"; exit 1; }
echo "ok"

#!/usr/bin/env bash
# What a new user meets first: the usage, the version, a mistyped argument,
# no display, a language without texts, and the dependency installer run by
# a user who is neither root nor has sudo.
#   first_minutes.sh APP INSTALL_DEPS
set -u
app=$1
install_deps=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

expect() {  # expect NAME CODE PATTERN FILE -- what ran and how it ended
  local name=$1 code=$2 got=$3 pattern=$4 file=$5
  [ "$got" -eq "$code" ] || fail "$name: exit code $got, not $code"
  grep -q -- "$pattern" "$file" || { fail "$name: no '$pattern' in:"; cat "$file"; }
}

"$app" --help >"$work/out" 2>"$work/err"
code=$?
expect "--help" 0 $code "Usage: velzora" "$work/out"
for part in --dataDir= --frameRate= Escape "Data directory: "; do
  grep -q -- "$part" "$work/out" || fail "--help does not mention $part"
done

"$app" --version >"$work/out" 2>"$work/err"
expect "--version" 0 $? "^velzora [0-9]" "$work/out"

for bad in song.txt --frameRate -x; do
  "$app" --dataDir="$work/data" "$bad" >"$work/out" 2>"$work/err"
  expect "argument $bad" 2 $? "'$bad' is not a setting" "$work/err"
done

env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$app" --dataDir="$work/data" \
  >"$work/out" 2>"$work/err"
code=$?
[ $code -ne 0 ] && [ $code -ne 124 ] || fail "no display: exit code $code"
expect "no display" $code $code "no display" "$work/err"
grep -q "SDL_VIDEODRIVER=dummy" "$work/err" || fail "no display: says not how to run headless"

SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" \
  "$app" --dataDir="$work/data" --language=it 2>"$work/err" &
pid=$!
# The language is told before the window opens.
until grep -q "window open" "$work/err"; do
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
kill -TERM $pid
wait $pid
grep -q "no texts in language 'it'; showing English" "$work/err" || { fail "unknown language:"; cat "$work/err"; }

# A user without root and without sudo, with every package missing.
mkdir "$work/bin"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/id" "$work/bin/dpkg-query"
ln -s "$(command -v bash)" "$work/bin/bash"
ln -s "$(command -v grep)" "$work/bin/grep"
PATH="$work/bin" "$install_deps" >"$work/out" 2>&1
code=$?
[ $code -ne 0 ] || fail "install-deps without root or sudo: exit code 0"
expect "install-deps without root or sudo" $code $code "run as root: apt-get update && apt-get install" "$work/out"
grep -q "command not found\|No such file" "$work/out" && fail "install-deps: a shell error" && cat "$work/out"

[ $failures -eq 0 ] && echo "ok"
exit $((failures > 0))

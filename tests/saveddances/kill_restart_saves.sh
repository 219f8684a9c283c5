#!/usr/bin/env bash
# Kills the real app with SIGKILL at random moments while it saves dances
# (VELZORA_SAVE_LOOP, src/saveddances/save_loop.h), restarts it on the same
# data directory, and checks after every kill that the store file passes
# SQLite's integrity check and that each dance holds, whole, the newest save
# the app reported committed (or the one it was saving when killed).
#   kill_restart_saves.sh APP [KILLS]
set -u
app=$1
kills=${2:-60}
command -v sqlite3 >/dev/null || { echo "sqlite3 missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data
db=$data/velzora.sqlite
seed=${KILL_RESTART_SEED:-$$}
RANDOM=$seed
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

clips=(alco01 alca00 soca22 espera algu04x03)  # kSaveLoopClips
stores=(SoleaData-03 AlegriasData-03)          # palo 0, palo 1
declare -A committed                           # "palo dance" -> newest save reported committed
declare -A begun                               # every save number the app began
failures=0 checked=0 lost=0 reports=0 midway=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The 60 rows save N leaves in a dance, in key order.
expected_rows() {
  local n=$1 d=$2 mm
  for mm in $(seq -w 1 20); do echo "mibaile0${d}audioinfo${mm}|3|${clips[$(((n + 10#$mm) % 5))]}"; done
  for mm in $(seq -w 1 20); do echo "mibaile0${d}repetiraudio${mm}|1|$(((n + 10#$mm) % 7)).0"; done
  for mm in $(seq -w 1 20); do echo "mibaile0${d}textodescriptivo${mm}|3|Tirititrán ${n}/${mm}"; done
}

check_store() {
  local kill=$1 palo dance
  # (bash counts an empty associative array as unset under set -u: the
  # count of reports stands for it)
  [ -e "$db" ] || { [ "$reports" -eq 0 ] || fail "kill $kill: the store file is gone"; return; }
  local dump verdict
  # One read: the verdict, then every saved-dance row as store|key|kind|value.
  dump=$(sqlite3 -batch -separator '|' "$db" "PRAGMA integrity_check" \
    "SELECT store, key, kind, value FROM entries WHERE key LIKE 'mibaile%' ORDER BY store, key" 2>&1)
  verdict=${dump%%$'\n'*}
  [ "$verdict" = ok ] || { fail "kill $kill: integrity check says: $verdict"; return; }
  for palo in 0 1; do
    for dance in 1 2 3 4 5; do
      local pair="$palo $dance" rows first n
      rows=$(grep "^${stores[$palo]}|mibaile0${dance}" <<<"$dump" | cut -d'|' -f2-)
      local want=${committed[$pair]:-}
      [ -n "$want" ] && checked=$((checked + 1))
      if [ -z "$rows" ]; then
        [ -z "$want" ] || { fail "kill $kill: palo $palo dance $dance lost save $want"; lost=$((lost + 1)); }
        continue
      fi
      first=$(grep "^mibaile0${dance}textodescriptivo01|" <<<"$rows")
      n=${first#*Tirititrán }
      n=${n%/01}
      if ! [[ $n =~ ^[0-9]+$ ]] || [ "$rows" != "$(expected_rows "$n" "$dance")" ]; then
        fail "kill $kill: palo $palo dance $dance is not one whole save"
        [ -n "$want" ] && lost=$((lost + 1))
        continue
      fi
      if [ -n "$want" ] && [ "$n" -lt "$want" ]; then
        fail "kill $kill: palo $palo dance $dance holds save $n, older than committed save $want"
        lost=$((lost + 1))
      elif [ -z "${begun[$n]:-}" ] || [ $((n % 2)) -ne "$palo" ] || [ $((n / 2 % 5 + 1)) -ne "$dance" ]; then
        fail "kill $kill: palo $palo dance $dance holds save $n, which the app never began there"
      fi
    done
  done
}

start=$SECONDS
for kill in $(seq 1 "$kills"); do
  out=$work/out.$kill
  VELZORA_SAVE_LOOP=$((kill * 100000 + RANDOM % 10)) "$app" --dataDir="$data" >"$out" 2>"$work/err" &
  pid=$!
  if [ $((RANDOM % 5)) -eq 0 ]; then
    # Any moment of start-up: opening the store, its integrity check, the first saves.
    sleep "0.$(printf %03d $((RANDOM % 400)))"
  else
    for _ in $(seq 500); do [ -s "$out" ] && break; sleep 0.01; done
    sleep "0.$(printf %03d $((RANDOM % 200)))"
  fi
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ -s "$db-journal" ] && midway=$((midway + 1))  # killed inside a transaction
  if grep -q "damaged\|could not\|cannot" "$work/err"; then fail "kill $kill: $(cat "$work/err")"; fi

  while read -r what n palo dance; do
    case $what in
      saving) begun[$n]=1 ;;
      committed) committed["$palo $dance"]=$n; reports=$((reports + 1)) ;;
    esac
  done <"$out"
  check_store "$kill"
done

echo "seed $seed: $kills kills ($midway inside a transaction) in $((SECONDS - start)) s," \
  "$reports saves reported committed, $checked saves checked (the newest of each dance at each kill)," \
  "$lost saves lost"
[ "$checked" -gt 0 ] || fail "no save was ever committed"
[ "$failures" -eq 0 ] || exit 1
echo ok

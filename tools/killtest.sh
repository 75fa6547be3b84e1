#!/usr/bin/env bash
# Kills the headless player at random moments while it writes saved data, and
# checks after each kill that the store opens and holds every value of every
# flush that completed before the kill.
#
#   tools/killtest.sh [KILLS] [PLAYER]     (defaults: 200, build/ashwood)
#
# The writer is a walkthrough that sets a few keys and flushes them, over and
# over; the player prints "ok pref flush" once each flush has returned, so the
# count of those lines is the number of completed flushes. One store file is
# used for every round, so each round also reopens a store that was written
# by a killed process. Everything happens in a scratch folder that is removed
# at the end. Exit status 0 when every check held.
set -euo pipefail
cd "$(dirname "$0")/.."

kills="${1:-200}"
player="${2:-build/ashwood}"
flushes_per_run=4000

if [ ! -x "$player" ]; then
  echo "killtest: no player at $player (build it first: bash tools/build.sh)" >&2
  exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/ashwood-killtest.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
store="$scratch/prefs.sqlite"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Round R's flush I sets int_kill_R_I = I and moves string_kill_R_last to I:
# after a kill that followed flush N, keys 1..N hold their values and the
# last marker is N, or N + 1 when the kill came after the next commit but
# before its "ok" line was printed.
write_writer() {
  local round="$1" i
  for ((i = 1; i <= flushes_per_run; i++)); do
    printf 'pref set int_kill_%d_%d %d\npref set string_kill_%d_last r%d\npref flush\n' \
      "$round" "$i" "$i" "$round" "$i"
  done >"$scratch/writer.walk"
}

# The check reads through the game's own store: a store that does not open
# works in memory only, so its first expect fails and so does the final
# flush. Earlier rounds keep their last completed value.
write_check() {
  local round="$1" completed="$2" i
  {
    for ((i = 1; i <= completed; i++)); do
      printf 'expect pref int_kill_%d_%d = %d\n' "$round" "$i" "$i"
    done
    for ((i = 1; i < round; i++)); do
      if [ "${last_completed[$i]}" -gt 0 ]; then
        printf 'expect pref int_kill_%d_%d = %d\n' "$i" "${last_completed[$i]}" "${last_completed[$i]}"
      fi
    done
    printf 'pref set int_kill_check %d\npref flush\n' "$round"
  } >"$scratch/check.walk"
}

run_player() {
  "$player" --headless --script "$1" --prefs "$store" --shots "$scratch/shots"
}

declare -a last_completed
lost=0
unreadable=0
total_flushes=0
for ((round = 1; round <= kills; round++)); do
  write_writer "$round"
  # Started directly (not through a function, which would run in a subshell)
  # so that $! is the player itself.
  "$player" --headless --script "$scratch/writer.walk" --prefs "$store" --shots "$scratch/shots" \
    >"$scratch/writer.out" 2>&1 &
  pid=$!
  # A kill anywhere from before the store opens to well into the writes.
  sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true

  completed="$(grep -a -c '^ok pref flush$' "$scratch/writer.out" || true)"
  if grep -a -q '^FAIL' "$scratch/writer.out"; then
    echo "killtest: round $round: the writer failed before the kill:" >&2
    grep -a '^FAIL' "$scratch/writer.out" >&2
    exit 1
  fi
  last_completed[round]="$completed"
  total_flushes=$((total_flushes + completed))

  write_check "$round" "$completed"
  if ! run_player "$scratch/check.walk" >"$scratch/check.out" 2>&1; then
    if grep -q 'pref flush' <(grep '^FAIL' "$scratch/check.out"); then
      unreadable=$((unreadable + 1))
    else
      lost=$((lost + 1))
    fi
    echo "killtest: round $round (after $completed completed flushes):" >&2
    grep '^FAIL' "$scratch/check.out" | head -3 >&2
  fi
  if [ "$round" -eq "$kills" ] || [ $((round % 20)) -eq 0 ]; then
    echo "killtest: $round kills, $total_flushes completed flushes checked so far, $lost rounds with lost values, $unreadable unreadable stores"
  fi
done

if sqlite3 --version >/dev/null 2>&1; then
  echo "killtest: sqlite integrity check: $(sqlite3 "$store" 'PRAGMA integrity_check;')"
fi
echo "killtest: $kills kills, $total_flushes completed flushes, $lost rounds with lost values, $unreadable unreadable stores"
[ "$lost" -eq 0 ] && [ "$unreadable" -eq 0 ]

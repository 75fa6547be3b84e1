#!/usr/bin/env bash
# A monkey test: the headless player taps, drags and pauses at random over
# every screen, every stage whose talk table exists and every side story,
# for HOURS of game time at the fixed frame clock (shared evenly among them),
# and fails a part at the first error line any step logs, or when the player
# ends with a crash or a sanitizer report (give a sanitizer build's player).
# Error lines the game is meant to pass over are counted and listed instead
# (`monkey allow`): an album page whose picture comes with a later chapter.
#
# Each part plays in two halves in one process: the first half visits the
# screens the monkey reaches and loads their pictures; memory is flat when
# the end of the second half stays within a quarter (plus 32 MB) of the
# first half's peak. Prints the steps run and the resident memory of each
# part and of the whole run.
#
#   tools/soak.sh [HOURS] [SEED] [PLAYER]   (defaults: 3, 1, build/ashwood)
#
# The saved data lives in a scratch folder that is removed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

hours="${1:-3}"
seed="${2:-1}"
player="${3:-build/ashwood}"
if [ ! -x "$player" ]; then
  echo "soak: no player at $player (build it first: bash tools/build.sh)" >&2
  exit 2
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/ashwood-soak.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# Faults the Parts let the game meet and pass over, while the pictures of
# later chapters are still to come: a missing album picture is logged by
# name and its preview still opens; album thumbnails missing from the atlas
# are one line and their cells show the open frame.
allowed=(
  "[screens] --- image not found ::: "
  "thumbnails missing from atlas \"Gallery/art_thumb\""
)

# Each part: the lines that bring the player to a screen. The monkey may
# leave it (a tap on a back or start button), which is part of the test.
parts=(
  "start title|wait 3"
  "start title|wait 3|title-view StageSelect|wait 0.5"
  "start title|wait 3|title-view Gallery|wait 0.5"
  "pref set int_Clear_trueEnd 1|pref set int_review_popup 1|start title|wait 3|title-view Gallery|wait 0.5|tap /Canvas/SubView/MainSubView/Gallery(Clone)/MainGallery/Door|wait 0.5|album 1|wait 0.5"
  "start title|wait 3|change scene Result|wait 1"
)
for table in assets/CsvEng/MainStory/*.tsv; do
  parts+=("start stage $(basename "$table" .tsv)|wait 1")
done
for table in assets/CsvEng/SubStory/*.tsv; do
  [ -e "$table" ] && parts+=("start side $(basename "$table" .tsv)|wait 1")
done
parts+=("start stage 0-1|wait 1|start ending endroll|wait 1")

half_seconds="$(awk -v h="$hours" -v n="${#parts[@]}" 'BEGIN { printf "%d", h * 3600 / n / 2 + 0.5 }')"
[ "$half_seconds" -ge 1 ] || half_seconds=1
echo "soak: ${#parts[@]} parts, 2 x $half_seconds s of game time each, seed $seed, player $player"

# "ok monkey S N (K steps, F frames; resident memory first A MB, peak B MB, end C MB; L allowed lines...)"
monkey_figures() {
  sed -E 's/.*\(([0-9]+) steps.*first ([0-9.]+) MB, peak ([0-9.]+) MB, end ([0-9.]+) MB; ([0-9]+) allowed lines.*/\1 \2 \3 \4 \5/' <<<"$1"
}

failed=0
total_steps=0
total_allowed=0
peak_overall=0
: >"$scratch/allowed.txt"
for index in "${!parts[@]}"; do
  part="${parts[$index]}"
  script="$scratch/part$index.walk"
  tr '|' '\n' <<<"$part" >"$script"
  for text in "${allowed[@]}"; do printf 'monkey allow "%s"\n' "${text//\"/\\\"}" >>"$script"; done
  printf 'monkey %s %s\nmonkey %s %s\n' "$half_seconds" "$((seed + index))" "$half_seconds" "$((seed + index + 1000))" \
    >>"$script"
  status=0
  "$player" --headless --script "$script" --prefs "$scratch/prefs.sqlite" --shots "$scratch/shots" \
    >"$scratch/part.out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "soak: FAILED in part $index (${part//|/; }), exit status $status:" >&2
    grep -a -E '^FAIL|abandoned|ERROR: |runtime error|^SUMMARY' "$scratch/part.out" | head -5 >&2
    failed=$((failed + 1))
    continue
  fi
  mapfile -t lines < <(grep -a '^ok monkey [0-9]' "$scratch/part.out")
  read -r steps1 first peak1 _ allowed1 < <(monkey_figures "${lines[0]}")
  read -r steps2 _ peak2 end allowed2 < <(monkey_figures "${lines[1]}")
  # The note ends "...; N x LINE; M x LINE)": one "N x LINE" per allowed line.
  for line in "${lines[@]}"; do
    grep -a -o '; [0-9]* x .*' <<<"${line%)}" | sed 's/; \([0-9]* x \)/\n\1/g' | sed '/^$/d' >>"$scratch/allowed.txt" || true
  done
  peak="$(awk -v a="$peak1" -v b="$peak2" 'BEGIN { print (b > a) ? b : a }')"
  steps=$((steps1 + steps2))
  echo "soak: part $index (${part//|/; }): $steps steps; memory first $first MB, first-half peak $peak1 MB," \
    "peak $peak MB, end $end MB; $((allowed1 + allowed2)) allowed lines"
  total_steps=$((total_steps + steps))
  total_allowed=$((total_allowed + allowed1 + allowed2))
  peak_overall="$(awk -v a="$peak_overall" -v b="$peak" 'BEGIN { print (b > a) ? b : a }')"
  if awk -v w="$peak1" -v e="$end" 'BEGIN { exit !(e > w * 1.25 + 32) }'; then
    echo "soak: FAILED in part $index: memory grew from $peak1 MB (first-half peak) to $end MB" >&2
    failed=$((failed + 1))
  fi
done

echo "soak: $total_steps steps over $hours game hours in ${#parts[@]} parts, peak memory $peak_overall MB," \
  "$total_allowed allowed lines, $failed failed parts"
if [ "$total_allowed" -gt 0 ]; then
  echo "soak: allowed lines (count, line):"
  awk '{ n = $1; $1 = ""; $2 = ""; sub(/^  /, ""); count[$0] += n } END { for (l in count) printf "  %6d  %s\n", count[l], l }' \
    "$scratch/allowed.txt" | sort -k2
fi
[ "$failed" -eq 0 ]

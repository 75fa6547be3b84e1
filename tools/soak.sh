#!/usr/bin/env bash
# A monkey test: the headless player taps, drags and pauses at random over
# every screen and every stage whose talk table exists, for HOURS of game
# time at the fixed frame clock (shared evenly among them), and fails at the
# first error line any step logs. Prints the steps run and the resident
# memory of each part (first sample a tenth of the way in, peak, end), and
# fails when memory grows over a part by more than a quarter of its first
# sample plus 32 MB.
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
  code="$(basename "$table" .tsv)"
  parts+=("start stage $code|wait 1")
done
parts+=("start stage 0-1|wait 1|start ending endroll|wait 1")

seconds_per_part="$(awk -v h="$hours" -v n="${#parts[@]}" 'BEGIN { printf "%d", h * 3600 / n + 0.5 }')"
echo "soak: ${#parts[@]} parts, $seconds_per_part s of game time each, seed $seed"

failed=0
total_steps=0
peak_overall=0
for index in "${!parts[@]}"; do
  part="${parts[$index]}"
  script="$scratch/part$index.walk"
  tr '|' '\n' <<<"$part" >"$script"
  echo "monkey $seconds_per_part $((seed + index))" >>"$script"
  if ! "$player" --headless --script "$script" --prefs "$scratch/prefs.sqlite" --shots "$scratch/shots" \
      >"$scratch/part.out" 2>&1; then
    echo "soak: FAILED in part $index (${part//|/; }):" >&2
    grep -E '^FAIL|abandoned' "$scratch/part.out" | head -5 >&2
    failed=$((failed + 1))
    continue
  fi
  line="$(grep '^ok monkey' "$scratch/part.out")"
  # "ok monkey S N (K steps, F frames; resident memory first A MB, peak B MB, end C MB)"
  read -r steps first peak end < <(sed -E 's/.*\(([0-9]+) steps.*first ([0-9.]+) MB, peak ([0-9.]+) MB, end ([0-9.]+) MB\)/\1 \2 \3 \4/' <<<"$line")
  echo "soak: part $index (${part//|/; }): $steps steps; memory first $first MB, peak $peak MB, end $end MB"
  total_steps=$((total_steps + steps))
  peak_overall="$(awk -v a="$peak_overall" -v b="$peak" 'BEGIN { print (b > a) ? b : a }')"
  if awk -v f="$first" -v e="$end" 'BEGIN { exit !(e > f * 1.25 + 32) }'; then
    echo "soak: FAILED in part $index: memory grew from $first MB to $end MB" >&2
    failed=$((failed + 1))
  fi
done

echo "soak: $total_steps steps over $hours game hours in ${#parts[@]} parts, peak memory $peak_overall MB, $failed failed parts"
[ "$failed" -eq 0 ]

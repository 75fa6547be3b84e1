#!/bin/bash
# Screenshots of the first chapters as a player sees them, in English and
# Japanese: every talk row of stage 1-1 with the entrance view, the item
# close-up, the help page, the move menu and the kitchen question
# (tests/walkthroughs/story_1_1_shots.walk), then the end of chapter 1 on
# the result screen; and in screens/ the title's screens, the result screen
# after every chapter and every ending (tests/walkthroughs/screens.walk);
# in 2-1/ every talk row of stage 2-1 with its views, the clock key, the
# cuckoo and the open drawer (tests/walkthroughs/story_2_1.walk);
# in 4-1/ every talk row of stage 4-1 with the laid table, the kitchen
# and the organ room's locker (tests/walkthroughs/story_4_1.walk);
# in 6-1/ every talk row of stage 6-1 with the fire over the views
# (tests/walkthroughs/story_6_1.walk);
# in 6-5/ every talk row of the true ending with Sayo's still, Kunio and
# the thrown toys, the true ending and the end roll
# (tests/walkthroughs/story_6_5.walk);
# in 4-2/ every talk row of stage 4-2 with the blow, the eyelids, the dial
# close-up (dial.png) and the open workshop, and in 4-2/lose/ the rows of
# the retry talk and the game over (tests/walkthroughs/story_4_2.walk,
# story_4_2_lose.walk); in 5-2/ every talk row of stage 5-2, its
# questions and its examine talks (tests/walkthroughs/story_5_2_shots.walk)
# and the ladder let down (tests/walkthroughs/story_5_2.walk, in 5-2/play/);
# in 5-3/ every talk row of stage 5-3 with the mirror's still and its crack
# (mirror.png, crack.png) and the lantern on the attic floor, and in
# 5-3/lose/ the retry talk and the game over (tests/walkthroughs/story_5_3.walk,
# story_5_3_lose.walk);
# and in side-m1/ every talk row of the side story m-1 by each of its three
# branches with its menu, its two endings and its game over
# (tests/walkthroughs/story_m_1_*.walk); and in side-a1/ every talk row of
# the side story a-1 and its last picture (tests/walkthroughs/story_a_1.walk).
# Run from the repository root after a build:
#
#     bash tools/story_shots.sh [OUT_DIR]     # default: ./story-shots
set -e
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$PWD/story-shots}"
game="$root/build/ashwood"
[ -x "$game" ] || { echo "build first: $game is missing" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for lang in eng jp; do
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-1.sqlite" \
    --script "$root/tests/walkthroughs/story_1_1_shots.walk" --shots "$out/$lang" | tail -1
  # From the title first, as a player comes: the result screen's uncover
  # takes the time of the last full scene change.
  { printf 'start title\nwait 3\ncontinue\nwait 2\n'
    grep -v '^expect scene Result$\|^wait 3$' "$root/tests/walkthroughs/story_1_3.walk"
    printf 'wait 3\nexpect scene Result\nwait 4\nscreenshot result.png\n'; } > "$scratch/end.walk"
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-3.sqlite" \
    --script "$scratch/end.walk" --shots "$out/$lang" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-screens.sqlite" \
    --script "$root/tests/walkthroughs/screens.walk" --shots "$out/$lang/screens" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-2-1.sqlite" \
    --script "$root/tests/walkthroughs/story_2_1.walk" --shot-every-talk --shots "$out/$lang/2-1" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-4-1.sqlite" \
    --script "$root/tests/walkthroughs/story_4_1.walk" --shot-every-talk --shots "$out/$lang/4-1" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-6-1.sqlite" \
    --script "$root/tests/walkthroughs/story_6_1.walk" --shot-every-talk --shots "$out/$lang/6-1" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-6-5.sqlite" \
    --script "$root/tests/walkthroughs/story_6_5.walk" --shot-every-talk --shots "$out/$lang/6-5" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-4-2.sqlite" \
    --script "$root/tests/walkthroughs/story_4_2.walk" --shot-every-talk --shots "$out/$lang/4-2" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-4-2-lose.sqlite" \
    --script "$root/tests/walkthroughs/story_4_2_lose.walk" --shot-every-talk --shots "$out/$lang/4-2/lose" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-5-2.sqlite" \
    --script "$root/tests/walkthroughs/story_5_2_shots.walk" --shot-every-talk --shots "$out/$lang/5-2" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-5-2-play.sqlite" \
    --script "$root/tests/walkthroughs/story_5_2.walk" --shot-every-talk --shots "$out/$lang/5-2/play" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-5-3.sqlite" \
    --script "$root/tests/walkthroughs/story_5_3.walk" --shot-every-talk --shots "$out/$lang/5-3" | tail -1
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-5-3-lose.sqlite" \
    --script "$root/tests/walkthroughs/story_5_3_lose.walk" --shot-every-talk --shots "$out/$lang/5-3/lose" | tail -1
  for branch in heron reflection push; do
    "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-m1-$branch.sqlite" \
      --script "$root/tests/walkthroughs/story_m_1_$branch.walk" --shot-every-talk \
      --shots "$out/$lang/side-m1/$branch" | tail -1
  done
  "$game" --headless --lang "$lang" --assets "$root/assets" --prefs "$scratch/$lang-a1.sqlite" \
    --script "$root/tests/walkthroughs/story_a_1.walk" --shot-every-talk --shots "$out/$lang/side-a1" | tail -1
done
echo "screenshots in $out/eng and $out/jp"

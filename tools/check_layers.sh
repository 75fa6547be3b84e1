#!/usr/bin/env bash
# Checks that the folders of game/ keep their layers: a file may include
# headers of its own folder and of folders below it, never of a folder above.
# The order, from the bottom up, is the one docs/architecture.md describes.
#
#   tools/check_layers.sh [SOURCE_DIR]          check; exit 1 on an upward include
#   tools/check_layers.sh --graph [SOURCE_DIR]  print the folder include graph
#
# tools/layer_debt.txt lists the upward includes that wait for their host
# interface ("FILE HEADER" a line). They are reported but pass; a listed
# include that is gone fails, so that the list only shrinks.
set -euo pipefail

graph=0
if [[ "${1:-}" == "--graph" ]]; then
  graph=1
  shift
fi
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"

# Bottom first. A folder of game/ not named here is a fault of its own, so
# that a new folder is placed on purpose. Files directly in game/ register
# the components of every folder and sit on top.
layers=(util scenario audio app effects ads services items talk stage screens registration)

layer_of_folder() {
  local folder="$1" i
  for i in "${!layers[@]}"; do
    if [[ "${layers[$i]}" == "$folder" ]]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

# The room of a path below game/: its first folder, or "registration" for a
# file directly in game/.
room_of() {
  local rest="${1#game/}"
  if [[ "$rest" == */* ]]; then echo "${rest%%/*}"; else echo registration; fi
}

faults=0
declare -A edges=()
declare -A debt=()
declare -A debt_seen=()
cd "$root"
if [[ -f tools/layer_debt.txt ]]; then
  while read -r file header; do
    [[ -z "$file" || "$file" == \#* ]] && continue
    debt["$file $header"]=1
  done < tools/layer_debt.txt
fi
while IFS= read -r file; do
  from=$(room_of "$file")
  from_layer=$(layer_of_folder "$from")
  if [[ "$from_layer" == -1 ]]; then
    echo "$file: the folder game/$from has no layer in tools/check_layers.sh" >&2
    faults=$((faults + 1))
    continue
  fi
  while IFS= read -r included; do
    to=$(room_of "$included")
    [[ "$to" == "$from" ]] && continue
    edges["$from -> $to"]=$((${edges["$from -> $to"]:-0} + 1))
    to_layer=$(layer_of_folder "$to")
    if ((to_layer > from_layer)); then
      if [[ -n "${debt["$file $included"]:-}" ]]; then
        debt_seen["$file $included"]=1
        continue
      fi
      echo "$file includes $included: game/$from may not include the higher game/$to" >&2
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\(game\/[^"]*\)".*/\1/p' "$file")
done < <(find game -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

for entry in "${!debt[@]}"; do
  if [[ -z "${debt_seen[$entry]:-}" ]]; then
    echo "tools/layer_debt.txt: \"$entry\" is no longer an upward include; remove the line" >&2
    faults=$((faults + 1))
  fi
done
if ((${#debt_seen[@]})); then
  echo "check_layers: ${#debt_seen[@]} upward include(s) still listed in tools/layer_debt.txt"
fi

if ((graph)); then
  for edge in "${!edges[@]}"; do echo "$edge (${edges[$edge]})"; done | sort
fi
if ((faults)); then
  echo "check_layers: $faults include(s) against the layers of game/" >&2
  exit 1
fi
echo "check_layers: no include of game/ runs up its layers (${layers[*]})"

#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs
# each for SECONDS (default 60), one after the other, on its corpus: the
# inputs kept in fuzz/corpus/TARGET plus seeds taken from the content pack
# and the test fixtures, growing in build-fuzz/corpus/TARGET. A crash, a
# hang, a sanitizer report or a leak stops that target and fails the run;
# the input that did it is left in build-fuzz/artifacts/ to replay with
# `build-fuzz/fuzz/fuzz_TARGET FILE`. Prints one line per target.
#
#   tools/fuzz.sh [SECONDS]
# FUZZ_TARGETS="TableReader Atlas" limits the run to those targets;
# FUZZ_RUNS=N also stops each target after N executions; FUZZ_BUILD=0 runs
# the targets already built (for several runs side by side); FUZZ_FLAGS
# adds libFuzzer options; FUZZ_WORKERS=N runs N processes of each target at
# once on the same corpus (the line gives their executions summed; each
# worker stops at FUZZ_RUNS/N; logs are named by this run's process id, so
# that several such runs of one target can go side by side), for the long
# runs that measure a target.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
out=build-fuzz
bash tools/setup.sh >/dev/null
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is not installed (Debian package clang)" >&2
  exit 1
fi
if [ "${FUZZ_BUILD:-1}" != 0 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASHWOOD_FUZZ=ON \
    -DASHWOOD_TESTS=OFF -DASHWOOD_BENCH=OFF >"$out.configure.log" 2>&1 || { cat "$out.configure.log"; exit 1; }
  rm -f "$out.configure.log"
  cmake --build "$out" -j "$(nproc)" | grep -E "error|warning" || true
  [ "${PIPESTATUS[0]}" = 0 ] || { echo "fuzz: build failed" >&2; exit 1; }
fi

# The seeds of a target: files of the pack and of the fixtures in its format.
# Tables and templates are taken up to 8 KiB: the large scripts reach no
# other code, and a whole game scene as a seed makes every mutation of it
# build that scene again, which starves the small inputs of runs (the fuzzed
# templates still reach the large ones by reference).
seeds() {
  case "$1" in
    TableReader | TalkTable | TalkEngine)
      find assets/CsvJP assets/CsvEng tests/fixtures -size -8k \( -name '*.tsv' -o -name '*.csv' \) ;;
    Template) find assets tests/fixtures/templates tests/fixtures/stage -size -8k -name '*.json' ! -name '*.atlas.json' ;;
    Atlas) find assets tests/fixtures -name '*.atlas.json' ;;
    WalkScript) find tests -name '*.walk' ;;
  esac
}

# The dictionary of a target: its own, or the one of the format it reads.
dictionary() {
  case "$1" in
    TalkEngine | TableReader) echo TalkTable ;;
    *) echo "$1" ;;
  esac
}

mkdir -p "$out/artifacts" "$out/tmp"
# Scratch packs go to a memory file system when there is one: some targets
# write their input into a pack on every run, and on a disk the truncates
# cost more than the run itself.
scratch="$PWD/$out/tmp"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch=$(mktemp -d /dev/shm/ashwood-fuzz.XXXXXX)
  trap 'rm -rf "$scratch"' EXIT
fi
failed=0
for binary in "$out"/fuzz/fuzz_*; do
  [ -x "$binary" ] || continue
  name="${binary##*/fuzz_}"
  if [ -n "${FUZZ_TARGETS:-}" ] && [[ " $FUZZ_TARGETS " != *" $name "* ]]; then continue; fi
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  while IFS= read -r seed; do
    cp -n "$seed" "$corpus/seed-$(printf '%s' "$seed" | md5sum | cut -c1-12)"
  done < <(seeds "$name")
  kept=()
  [ -d "fuzz/corpus/$name" ] && kept+=("fuzz/corpus/$name")
  dict=()
  [ -f "fuzz/dict/$(dictionary "$name").dict" ] && dict+=("-dict=fuzz/dict/$(dictionary "$name").dict")
  maxLength=8192
  [ "$name" = Template ] && maxLength=16384
  workers="${FUZZ_WORKERS:-1}"
  runsEach=-1
  [ -n "${FUZZ_RUNS:-}" ] && runsEach=$(( (FUZZ_RUNS + workers - 1) / workers ))
  pids=()
  for ((worker = 1; worker <= workers; worker++)); do
    log="$out/fuzz-$name.log"
    [ "$workers" -gt 1 ] && log="$out/fuzz-$name-$$-$worker.log"
    TMPDIR="$scratch" "$binary" -max_total_time="$seconds" -runs="$runsEach" -timeout=20 -rss_limit_mb=2048 \
      -max_len="$maxLength" -print_final_stats=1 -artifact_prefix="$out/artifacts/$name-" "${dict[@]}" ${FUZZ_FLAGS:-} \
      "$corpus" "${kept[@]}" >"$log" 2>&1 &
    pids+=("$!:$log")
  done
  status=ok
  runs=0
  took=0
  for entry in "${pids[@]}"; do
    log="${entry#*:}"
    if ! wait "${entry%%:*}"; then
      input=$(grep -o "$out/artifacts/$name-[^ ]*" "$log" | tail -1 || true)
      [ "$status" = ok ] && failed=$((failed + 1))
      status="FAILED (log $log, input ${input:-none})"
      tail -n 40 "$log"
    fi
    done_runs=$(grep -o '^stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
    done_secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o '[0-9]* second' | grep -o '[0-9]*' || echo "$seconds")
    runs=$((runs + ${done_runs:-0}))
    [ "${done_secs:-0}" -gt "$took" ] && took="${done_secs:-0}"
  done
  [ "$workers" -gt 1 ] && status="$status ($workers workers)"
  echo "fuzz: $name: $runs executions in $took s: $status"
done
echo "fuzz: $failed failed targets"
[ "$failed" -eq 0 ]

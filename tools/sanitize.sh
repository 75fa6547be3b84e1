#!/usr/bin/env bash
# Builds Ashwood with clang, AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in build-fuzz/ and runs the whole test suite there. Any
# report fails the test that met it; the only suppressions are system
# libraries' (apps/sanitizer/SanitizerDefaults.cpp). Extra arguments go to
# CMake's configure step (CI passes -DASHWOOD_WERROR=ON, which also holds
# the clang build to no warnings).
#
# The folder and its compile flags are those of tools/fuzz.sh: the libFuzzer
# targets are built here too, on the same libraries, so a fuzz run after this
# one builds nothing again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
if ! command -v clang++ >/dev/null; then
  echo "sanitize: clang++ is not installed (Debian package clang)" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASHWOOD_SANITIZE=ON \
  -DASHWOOD_FUZZ=ON -DASHWOOD_TESTS=ON -DASHWOOD_BENCH=OFF -DASHWOOD_WERROR=OFF "$@"
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure -j "$(nproc)"

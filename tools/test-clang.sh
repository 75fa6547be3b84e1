#!/usr/bin/env bash
# Builds Ashwood with Debian's clang (Release, warnings as errors) in
# build-clang/ and runs the whole test suite there, beside the GCC build of
# tools/test.sh. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null; then
  echo "test-clang: clang++ is not installed (Debian package clang)" >&2
  exit 1
fi
bash tools/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=Release -DASHWOOD_WERROR=ON "$@"
cmake --build build-clang -j "$(nproc)"
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"

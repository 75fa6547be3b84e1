#!/usr/bin/env bash
# Builds Ashwood with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer in build-asan/ and runs the whole test suite there. Any
# report fails the test that met it; the only suppression is fontconfig's
# process-long cache (apps/sanitizer/SanitizerDefaults.cpp). Extra arguments
# go to CMake's configure step (CI passes -DASHWOOD_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DASHWOOD_SANITIZE=ON -DASHWOOD_BENCH=OFF \
  -DASHWOOD_WERROR=OFF "$@"
cmake --build build-asan -j "$(nproc)"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)"

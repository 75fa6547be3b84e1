#!/usr/bin/env bash
# Builds Ashwood (Release) in build/. Extra arguments go to CMake's
# configure step, e.g. -DASHWOOD_WERROR=ON. Options are reset on every run
# (CMake would otherwise keep them from an earlier one), and the arguments
# come last so that they win.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DASHWOOD_WERROR=OFF "$@"
cmake --build build -j "$(nproc)"

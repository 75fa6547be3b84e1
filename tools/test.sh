#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite. Arguments
# go to CMake's configure step (CI passes -DASHWOOD_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
bash tools/build.sh "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"

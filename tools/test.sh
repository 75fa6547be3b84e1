#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite. Arguments
# go to CMake's configure step (CI passes -DASHWOOD_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
bash tools/build.sh "$@"
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The scenario linter over the shipped pack, in every language: any fault
# in the shipped story fails the run.
LINT_FAILS_RUN=1
if ! build/ashwood lint --assets assets && [ "$LINT_FAILS_RUN" = 1 ]; then
  exit 1
fi

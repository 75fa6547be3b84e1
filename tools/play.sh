#!/usr/bin/env bash
# Installs what is needed, builds, and plays Ashwood. With a display the game
# opens its window; without one it plays the demo walkthrough headless and
# prints where the screenshots went. Arguments go to the game (see
# `build/ashwood --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/setup.sh
bash tools/build.sh
exec build/ashwood "$@"

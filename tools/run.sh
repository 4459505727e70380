#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
# Until the launcher exists: compute the bundled example system and show its figures.
exec build/bin/kovanta compute tools/exempel/exempel.ST2

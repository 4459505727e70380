#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test. The build is configured as
# tools/run.sh configures it (a test key for the update files), so the two share build/.
# With KOVANTA_SANITIZE=1 (or CI=true, as CI machines set it) the sanitizer builds and the fuzz
# targets run after them (tools/sanitizers.sh, tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOVANTA_TESTNOKKEL=ON
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

if [ "${KOVANTA_SANITIZE:-0}" = 1 ] || [ "${CI:-}" = true ]; then
  bash tools/sanitizers.sh
  bash tools/fuzz.sh
fi

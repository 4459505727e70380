#!/usr/bin/env bash
# The tests without windows (engine, its services, storage, platform, match data, the statistics
# table and the command-line tool) built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), with them the launcher holding the real module through its waits
# (ventesveip_tests), where a module unloaded or edited mid-wait shows as a use after free; and the
# tests of the engine pass, whose partitions run on worker threads, with ThreadSanitizer
# (build-tsan/). Each build holds only the programs it runs. Debug builds at -O1: the engine's
# tests take too long at -O0 under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
jobs="$(nproc)"
felles=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DKOVANTA_BENCH=OFF)

cmake -S . -B build-asan "${felles[@]}" -DKOVANTA_SANITIZERS=address,undefined
cmake --build build-asan -j"$jobs" --target engine_tests tjeneste_tests storage_tests platform_tests matchdata_tests \
  stats_tests prize_tests output_tests cli_tests ventesveip_tests
UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs" \
  -L '^(engine|tjeneste|storage|platform|matchdata|stats|prize|output|cli|ventesveip)_tests$'

cmake -S . -B build-tsan "${felles[@]}" -DKOVANTA_SANITIZERS=thread
cmake --build build-tsan -j"$jobs" --target engine_tests tjeneste_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j"$jobs" \
  -L '^(engine|tjeneste)_tests$' -R '^(BeregnTest|PrisberegningTest)\.'

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and the sanitizers (build-fuzz/), runs every seed of
# fuzz/korpus/ once, then fuzzes each target for KOVANTA_FUZZ_SEKUNDER seconds (default 30).
# New inputs collect in build-fuzz/korpus/<target>/; an input that makes a target fail is kept in
# build-fuzz/funn/ and fails the run: once the fault is fixed, add it to fuzz/korpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
sekunder="${KOVANTA_FUZZ_SEKUNDER:-30}"

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DKOVANTA_BENCH=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DKOVANTA_FUZZ=ON -DKOVANTA_SANITIZERS=address,undefined
cmake --build build-fuzz -j"$(nproc)" --target fuzz
ctest --test-dir build-fuzz --output-on-failure -j"$(nproc)" -L '^fuzz$'

mkdir -p build-fuzz/funn
for program in build-fuzz/fuzz/fuzz_*; do
  navn="${program##*/fuzz_}"
  mkdir -p "build-fuzz/korpus/$navn"
  echo "Fuzzing $navn for $sekunder s"
  "$program" -max_total_time="$sekunder" -print_final_stats=1 -artifact_prefix="build-fuzz/funn/$navn-" \
    "build-fuzz/korpus/$navn" "fuzz/korpus/$navn"
done

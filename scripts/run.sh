#!/bin/sh
# Installs what is missing, builds the package for Linux with the support
# library and ddhost (in build/; no tests, no benchmarks) and runs ddhost on it.
# JOBS=N (or CMAKE_BUILD_PARALLEL_LEVEL=N) builds with N jobs, else one per core.
set -eu
cd "$(dirname "$0")/.."
. scripts/jobs.sh
sh scripts/install-deps.sh run
# Optimised, with line tables only (files and lines for a backtrace, at half
# the compile time of full debug information).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DDDPACKAGE_TESTS=OFF -DDDPACKAGE_BENCHMARKS=OFF
cmake --build build -j "$jobs"
./build/ddhost info
./build/ddhost show physical_block

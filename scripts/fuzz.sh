#!/bin/sh
# Runs the libFuzzer target for SECONDS (default 60) from the seed corpus in
# fuzz/corpus; what it finds new goes to build-fuzz/corpus, which later runs
# start from too. Builds the target first (clang, AddressSanitizer +
# UndefinedBehaviorSanitizer). Further arguments go to libFuzzer, for example
# -jobs=3 -workers=3 or -max_len=8192. The target is built with JOBS (or
# CMAKE_BUILD_PARALLEL_LEVEL) jobs, else one per core.
#
#   sh scripts/fuzz.sh [SECONDS] [LIBFUZZER OPTIONS...]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
. scripts/jobs.sh
command -v clang++ >/dev/null 2>&1 || { echo "fuzz: clang++ is not installed (sh scripts/install-deps.sh)"; exit 1; }
mkdir -p build-fuzz/corpus
# -O1 with line tables only, as the sanitizers' makers advise (enough for a
# finding's backtrace, and quicker to build).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_CXX_COMPILER=clang++ -DDDPACKAGE_FUZZ=ON -DDDPACKAGE_TESTS=OFF -DDDPACKAGE_BENCHMARKS=OFF \
    >build-fuzz.configure.log 2>&1 || { cat build-fuzz.configure.log; exit 1; }
cmake --build build-fuzz -j "$jobs" --target package_fuzzer
# A finding is written to build-fuzz/ (crash-*, leak-*, timeout-*); run it
# again alone with: build-fuzz/package_fuzzer build-fuzz/crash-...
cd build-fuzz
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
    ./package_fuzzer -max_total_time="$seconds" -timeout=20 -print_final_stats=1 "$@" corpus ../fuzz/corpus

#!/bin/sh
# Installs what is missing, builds every target and runs every test:
# native (build-test/), under AddressSanitizer + UndefinedBehaviorSanitizer
# (build-asan/), the fuzz target for a minute (build-fuzz/), and the Windows
# build under wine (build-win32/, or build-win64/ where 32-bit programs cannot
# run). build/ is left to scripts/run.sh. JOBS=N (or CMAKE_BUILD_PARALLEL_LEVEL=N)
# builds and runs the tests with N jobs, else one per core.
set -eu
cd "$(dirname "$0")/.."
root=$PWD
began=$(date +%s)
. scripts/jobs.sh
sh scripts/install-deps.sh test
passed=0
failed=0
times=""
step() {  # runs a step, counts it and prints its wall time
    echo "==> $*"
    start=$(date +%s)
    if "$@"; then passed=$((passed + 1)); result=ok; else failed=$((failed + 1)); result=FAILED; echo "FAILED: $*"; fi
    seconds=$(($(date +%s) - start))
    echo "<== ${seconds}s $result: $*"
    times="$times
$(printf '%6ss %-6s %s' "$seconds" "$result" "$*")"
}
build() {  # build DIR [cmake options...]
    build_targets "" "$@"
}
build_targets() {  # build_targets "TARGET..." DIR [cmake options...]; all targets when none are named
    targets=$1
    dir=$2
    shift 2
    # Optimised as released, with line tables only: a full debugger's view
    # would double the compile time of every unit, and a failure's backtrace
    # needs only files and lines. (A later -DCMAKE_CXX_FLAGS_RELWITHDEBINFO
    # among the options wins.)
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDDPACKAGE_WERROR=ON \
        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        "$@" >"$dir.configure.log" 2>&1 \
        || { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
}
mkdir -p build-test build-asan build-win32 build-win64

# Native
step build build-test
step ctest --test-dir build-test --output-on-failure --no-tests=error -j "$jobs"

# Sanitizers
# (-O1, as the sanitizers' makers advise: reports stay exact, builds are faster.)
step build build-asan -DDDPACKAGE_SANITIZE=ON -DDDPACKAGE_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
step env ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$jobs"

# Fuzzing: the libFuzzer target for about a minute from the seed corpus
# (clang is installed with the other tools).
step env JOBS="$jobs" sh scripts/fuzz.sh 60

# Windows: the product is the 32-bit DLL. Its tests run under wine where this
# machine can run 32-bit programs; elsewhere the same sources are built for
# 64-bit Windows and their tests run under wine64.
if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    # Tests turned on by name: a build-win32 configured without them (as the
    # branch below does) would keep that setting in its cache.
    step build build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DDDPACKAGE_TESTS=ON \
        -DDDPACKAGE_NATIVE_DDHOST="$root/build-test/ddhost"
    windir=build-win32
    wine=wine
    server=wineserver
else
    echo "note: this machine cannot run 32-bit programs; the Windows tests run on the 64-bit Windows build"
    # The product itself is still built (the package and the support library).
    step build_targets "VRX11_154V_0101 ddsupport" build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DDDPACKAGE_TESTS=OFF
    step tests/check_imports.sh i686-w64-mingw32-objdump build-win32/VRX11_154V_0101.dll
    step build build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake -DDDPACKAGE_NATIVE_DDHOST="$root/build-test/ddhost"
    windir=build-win64
    wine=/usr/lib/wine/wine64
    server=/usr/lib/wine/wineserver64
fi
export WINEPREFIX="$root/$windir/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 "$wine" wineboot --init >/dev/null 2>&1 || true
fi
# Keep one wine server for the whole run and start the prefix's services now,
# detached from the tests' output (a service started by a test would hold
# its output open and stall ctest).
"$server" -p >/dev/null 2>&1 </dev/null || true
timeout 300 "$wine" wineboot >/dev/null 2>&1 </dev/null || true
# A test that fails under wine runs once more, for failures of wine itself:
# wine has been seen to fail to start a process, about once in 8000 (rarely
# enough that some 40000 runs on one machine showed none). A test that fails
# twice fails the step. (The test programs' own crash under wine is gone:
# GoogleTest for Windows starts a watcher thread at a test's first
# SCOPED_TRACE, and a process that exited within milliseconds, while that
# thread was still registering with the wine server, at times died with status
# 139 or printed "wine client error: ... sendmsg" after its tests had passed,
# 16 and 9 times in 2000 runs of such a test. The programs' main now waits
# until their threads have started, tests/windows/test_main.cpp: 0 in 8000.)
step ctest --test-dir "$windir" --output-on-failure --no-tests=error --repeat until-pass:2 -j "$jobs"
"$server" -k >/dev/null 2>&1 || true

echo "wall time of each step:$times"
echo "total: $(($(date +%s) - began))s"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

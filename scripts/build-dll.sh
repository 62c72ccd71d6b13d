#!/bin/sh
# Builds the product alone: the 32-bit Windows DLL of the package and the
# support library stand-in beside it, with mingw-w64 (i686), in build-dll/:
#
#   build-dll/VRX11_154V_0101.dll
#   build-dll/ddsupport.dll
#
# No host, no tests: neither nlohmann-json, CLI11 nor GoogleTest is needed.
# JOBS=N (or CMAKE_BUILD_PARALLEL_LEVEL=N) builds with N jobs, else one per core.
set -eu
cd "$(dirname "$0")/.."
. scripts/jobs.sh
sh scripts/install-deps.sh dll
# Release, at the optimisation the tests run (-O2).
cmake -S . -B build-dll -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DDDPACKAGE_HOST=OFF -DDDPACKAGE_TESTS=OFF -DDDPACKAGE_BENCHMARKS=OFF >build-dll.configure.log 2>&1 \
    || { cat build-dll.configure.log; exit 1; }
cmake --build build-dll -j "$jobs"
ls -l build-dll/VRX11_154V_0101.dll build-dll/ddsupport.dll

#!/bin/sh
# Installs what is missing, builds the package for Linux and runs ddhost on it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
./build/ddhost info
./build/ddhost show physical_block

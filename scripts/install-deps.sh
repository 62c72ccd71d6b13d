#!/bin/sh
# Installs what the builds and tests need, where it is missing (Debian).
set -eu
need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
for p in cmake ninja-build g++ googletest nlohmann-json3-dev libcli11-dev libbenchmark-dev \
         g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 clang libclang-rt-dev "$@"; do
    have "$p" || need="$need $p"
done
updated=""
if [ -n "$need" ]; then
    echo "installing:$need"
    apt-get update -q
    updated=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
fi
# 32-bit wine, for the 32-bit DLL's tests; machines that cannot run 32-bit
# programs do without it (the tests then run on the 64-bit Windows build).
if ! have wine32:i386; then
    dpkg --print-foreign-architectures | grep -qx i386 || { dpkg --add-architecture i386; updated=""; }
    [ -n "$updated" ] || apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends wine32:i386 \
        || echo "note: wine32 could not be installed"
fi

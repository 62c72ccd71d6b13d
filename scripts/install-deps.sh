#!/bin/sh
# Installs what a command needs, where it is missing (Debian; needs root):
#
#   sh scripts/install-deps.sh [run|dll|test] [PACKAGE...]
#
# run: the Linux build of the package and ddhost (scripts/run.sh);
# dll: the 32-bit Windows DLL alone (scripts/build-dll.sh);
# test: everything the test command builds and runs (the default).
set -eu
set_name=${1:-test}
[ $# -gt 0 ] && shift
case $set_name in
    run) packages="cmake ninja-build g++ nlohmann-json3-dev libcli11-dev" ;;
    dll) packages="cmake ninja-build g++-mingw-w64-i686" ;;
    test) packages="cmake ninja-build g++ googletest libgtest-dev nlohmann-json3-dev libcli11-dev libbenchmark-dev
                    g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 clang libclang-rt-dev" ;;
    *) echo "install-deps: unknown set '$set_name' (run, dll or test)"; exit 1 ;;
esac
need=""
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
for p in $packages "$@"; do
    have "$p" || need="$need $p"
done
updated=""
if [ -n "$need" ]; then
    echo "installing:$need"
    apt-get update -q
    updated=1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $need
fi
[ "$set_name" = test ] || exit 0
# 32-bit wine, for the 32-bit DLL's tests; machines that cannot run 32-bit
# programs do without it (the tests then run on the 64-bit Windows build).
if ! have wine32:i386; then
    dpkg --print-foreign-architectures | grep -qx i386 || { dpkg --add-architecture i386; updated=""; }
    [ -n "$updated" ] || apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends wine32:i386 \
        || echo "note: wine32 could not be installed"
fi

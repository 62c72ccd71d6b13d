#!/bin/sh
# check_exports.sh NM LIBRARY
# The Linux package defines five functions for a host to look up, and nothing
# else of its own: every other symbol it exports is weak or unique (what the
# compiler instantiates from the support library's and the standard library's
# headers), which the dynamic linker binds to the first definition in the
# process.
set -eu
nm=$1
lib=$2
symbols=$("$nm" -D --defined-only "$lib")
[ -n "$symbols" ] || { echo "no exported symbol found in $lib"; exit 1; }
strong=$(echo "$symbols" | awk '$2 !~ /^[VWvwu]$/ { print $3 }' | sort | tr '\n' ' ')
expected="DllRegisterServer DllUnregisterServer GetAttributeCalcDataCategory GetAttributeCalculation GetInformation "
echo "$lib exports $(echo "$symbols" | wc -l) symbols; its own: $strong"
[ "$strong" = "$expected" ] || { echo "expected its own exports to be: $expected"; exit 1; }

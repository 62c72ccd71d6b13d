#!/bin/sh
# compare_dumps.sh NATIVE_DDHOST RUNNER... WINDOWS_DDHOST
# The full dump of the Windows build must equal the native build's, byte for byte.
set -eu
native=$1
shift
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" dump >"$out/native.jsonl"
"$@" dump | tr -d '\r' >"$out/windows.jsonl"
if cmp -s "$out/native.jsonl" "$out/windows.jsonl"; then
    echo "dumps agree: $(wc -l <"$out/native.jsonl") items"
else
    echo "dumps differ:"
    diff "$out/native.jsonl" "$out/windows.jsonl" | head -40
    exit 1
fi

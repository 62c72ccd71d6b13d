#!/bin/sh
# wine-run.sh WINE PROGRAM [ARGS...]: runs a Windows program of the build under
# wine, quietly and without installer dialogs, in the prefix WINEPREFIX names
# (by default the folder wineprefix beside the program). Its output lines end
# in a bare newline, as a Linux program's do (ctest reads the test list so).
wine=$1
shift
if [ -z "${WINEPREFIX:-}" ]; then
    WINEPREFIX=$(cd "$(dirname "$1")" && pwd)/wineprefix
fi
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
"$wine" "$@" >"$out" || status=$?
tr -d '\r' <"$out"
exit $status

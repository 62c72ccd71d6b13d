#!/bin/sh
# wine-run.sh WINE PROGRAM [ARGS...]: runs a Windows program of the build under
# wine, quietly and without installer dialogs, in the prefix WINEPREFIX names.
wine=$1
shift
: "${WINEPREFIX:?WINEPREFIX must name the build tree's wine prefix}"
export WINEPREFIX
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
exec "$wine" "$@"

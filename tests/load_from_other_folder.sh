#!/bin/sh
# load_from_other_folder.sh DIR PACKAGE SUPPORT DDHOST RUNNER...
# A host in one folder (the host program and its support library) loads the
# package from another folder that holds only the package and the support
# library, and answers `info`.
set -eu
dir=$1
package=$2
support=$3
host=$4
shift 4
rm -rf "$dir"
mkdir -p "$dir/host" "$dir/package"
cp "$host" "$support" "$dir/host/"
cp "$package" "$support" "$dir/package/"
name=$(basename "$package")
# The package's path as Windows names it (wine maps drive Z: to /).
winpath="Z:$(cd "$dir/package" && pwd | tr '/' '\\')\\$name"
out=$("$@" "$dir/host/$(basename "$host")" --package "$winpath" info | tr -d '\r')
echo "$out"
# The package answered from its own folder.
expected=$(printf '%s' "$winpath" | sed 's/\\/\\\\\\\\/g')
echo "$out" | grep -qi "\"modulePath\": \"$expected\"" || { echo "modulePath is not $winpath"; exit 1; }
echo "$out" | grep -q '"items": [1-9]' || { echo "no items defined"; exit 1; }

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
printf '%s\n' "$out"
# The package answered from its own folder (the JSON text doubles each backslash).
expected=$(printf '%s' "$winpath" | sed 's/\\/\\\\/g')
printf '%s\n' "$out" | grep -qiF "\"modulePath\": \"$expected\"" || { echo "modulePath is not $winpath"; exit 1; }
printf '%s\n' "$out" | grep -q '"items": [1-9]' || { echo "no items defined"; exit 1; }

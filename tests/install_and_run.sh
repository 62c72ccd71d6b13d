#!/bin/sh
# install_and_run.sh CMAKE BUILD_DIR RUNNER...
# `cmake --install` puts the package, the support library and ddhost into one
# folder of a fresh prefix, where ddhost (run by RUNNER, e.g. wine, if given)
# finds the package beside itself and answers `info` with every item.
set -eu
cmake=$1
build=$2
shift 2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
echo "installed:" $(cd "$prefix" && find . -type f | sort)
dir="$prefix/bin"
if [ -f "$dir/ddhost.exe" ]; then
    host="$dir/ddhost.exe"
    package="$dir/VRX11_154V_0101.dll"
    # The package's path as Windows names it (wine maps drive Z: to /).
    expected="Z:$(printf '%s' "$package" | tr '/' '\\')"
else
    host="$dir/ddhost"
    package="$dir/VRX11_154V_0101.so"
    expected=$package
    # Each module finds the support library in its own folder.
    for module in "$host" "$package"; do
        found=$(ldd "$module" | sed -n 's/^[[:space:]]*ddsupport\.so => \([^ ]*\).*/\1/p')
        [ "$found" = "$dir/ddsupport.so" ] || { echo "$module loads ddsupport.so from '$found'"; exit 1; }
    done
fi
[ -f "$package" ] || { echo "no package in $dir"; exit 1; }
out=$("$@" "$host" info | tr -d '\r')
printf '%s\n' "$out"
# The package answered from the installed folder (the JSON text doubles each backslash).
json=$(printf '%s' "$expected" | sed 's/\\/\\\\/g')
printf '%s\n' "$out" | grep -qiF "\"modulePath\": \"$json\"" || { echo "modulePath is not $expected"; exit 1; }
printf '%s\n' "$out" | grep -q '"items": 3001,' || { echo "not 3001 items"; exit 1; }

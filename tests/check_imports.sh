#!/bin/sh
# check_imports.sh OBJDUMP DLL
# The DLL imports Windows system DLLs and the support library only: the
# compiler's runtime is linked in, so a host can load it from any folder.
set -eu
objdump=$1
dll=$2
imports=$("$objdump" -p "$dll" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr -d '\r')
[ -n "$imports" ] || { echo "no import table found in $dll"; exit 1; }
echo "$dll imports:" $imports
status=0
for name in $imports; do
    case $(echo "$name" | tr 'A-Z' 'a-z') in
        ddsupport.dll | kernel32.dll | msvcrt.dll | advapi32.dll | user32.dll | api-ms-win-*.dll) ;;
        *) echo "not a Windows system DLL nor the support library: $name"; status=1 ;;
    esac
done
exit $status

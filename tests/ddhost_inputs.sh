#!/bin/bash
# ddhost_inputs.sh RUNNER... DDHOST
# What the inspector takes from its command line: item ids, numbers and
# integers by the one decimal rule, variables for --set and --device, the
# package file; a failed write of its output is a failure, and so is a run
# for which the package reported an error.
set -u
ddhost=("$@")
failures=0

# expect STATUS TEXT ARGS...: ddhost ARGS exits with STATUS (ok: 0, fail: not
# 0) and prints TEXT (a fixed text, on standard output or error).
expect() {
    local want=$1 text=$2
    shift 2
    local out status
    out=$("${ddhost[@]}" "$@" 2>&1 | tr -d '\r'; exit "${PIPESTATUS[0]}")
    status=$?
    local ok=yes
    if [ "$want" = ok ] && [ "$status" -ne 0 ]; then ok=no; fi
    if [ "$want" = fail ] && [ "$status" -eq 0 ]; then ok=no; fi
    if ! printf '%s\n' "$out" | grep -qF -- "$text"; then ok=no; fi
    if [ "$ok" = no ]; then
        failures=$((failures + 1))
        printf 'FAILED: ddhost'
        printf " '%s'" "$@"
        printf '\n  wanted %s with: %s\n  got status %s:\n%s\n' "$want" "$text" "$status" "$(printf '%s\n' "$out" | tail -5)"
    fi
}

# Item ids: a plain decimal number of an item; nothing wraps.
expect ok   '"name": "physical_block"'          show 40
expect ok   '"name":"isOnline"'                 validity isOnline
expect fail 'unknown item: 4294967336'          show 4294967336
expect fail 'unknown item: 4294969474'          run 4294969474
expect fail 'unknown item: 040'                 show 040
expect fail 'unknown item: +40'                 show +40
expect fail 'unknown item: -40'                 validity -40
expect fail 'unknown item:  40'                 show ' 40'
expect fail 'unknown item: 40 '                 show '40 '
expect fail 'unknown item: 0x28'                show 0x28
expect fail 'unknown item: 0'                   show 0
expect fail 'unknown item: 2147483688'          show 2147483688
expect fail 'unknown item: '                    show ''

# Integer options: decimal integers within 32 bits, 010 is ten.
expect ok   'result: 0'                         run set_isOnline --arg 010
expect ok   'result: -1'                        run set_isOnline --arg -2147483648 --return-code 4294967295
expect ok   '"name": "physical_block"'          --context 010 show 40
expect ok   '"name": "physical_block"'          show 40 --context 08
expect ok   'abortQuery() = true'               run method_phys_factory_reset_device_specific --answer 1 --abort-at 01
expect fail '--arg 0x10: not a decimal integer'       run set_isOnline --arg 0x10
expect fail '--arg : not a decimal integer'           run set_isOnline --arg ''
expect fail '--arg  1: not a decimal integer'         run set_isOnline --arg ' 1'
expect fail '--arg 1.5: not a decimal integer'        run set_isOnline --arg 1.5
expect fail '--arg 4294967296: not a decimal integer' run set_isOnline --arg 4294967296
expect fail '--return-code nan: not a decimal integer' run set_isOnline --return-code nan
expect fail '--context 0x10: not a decimal integer'   --context 0x10 show 40
expect fail '--context : not a decimal integer'       --context '' show 40
expect fail '--context inf: not a decimal integer'    show 40 --context inf
expect fail '--abort-at 0x2: not a decimal integer'   run set_isOnline --abort-at 0x2
expect fail '--abort-at 0: not from 1 to 2147483647'  run set_isOnline --abort-at 0
expect fail '--abort-at 2147483648: not from 1'       run set_isOnline --abort-at 2147483648
expect fail '--abort-at : not a decimal integer'      run set_isOnline --abort-at ''

# An empty option value after "=" is refused; the next word is not read as it.
expect fail '--arg=: empty value'               run access_method_offline --arg= 7
expect fail '--context=: empty value'           --context= show physical_block
expect fail '--context=: empty value'           show physical_block --context=
expect fail '--answer=: empty value'            run set_isOnline --answer= 1
expect fail '--abort-at=: empty value'          run set_isOnline --abort-at= 1
expect fail '--return-code=: empty value'       run set_isOnline --return-code= 1
expect fail '--device=: empty value'            run set_isOnline --device= isOnline=1
expect fail '--transfers=: empty value'         run set_isOnline --transfers= read_phys_blk=isOnline
expect fail '--set=: empty value'               --set= isOnline=1 info
expect fail '--package=: empty value'           --package= info
expect ok   '"name": "physical_block"'          --context=7 show physical_block

# Values: decimal numbers; --set and --device take variables only.
expect ok   'getInt(isOnline) = 10'             --set isOnline=010 run backup_TRD9_HMISTATELOCKING
expect ok   'result: 0'                         run set_isOnline --device isOnline=4294967295 --answer 010
expect fail '--set isOnline=: not a decimal number'     --set isOnline= info
expect fail '--set isOnline=0x1: not a decimal number'  --set isOnline=0x1 info
expect fail '--set isOnline=-nan: not a decimal number' --set isOnline=-nan info
expect fail '--set menu_Online=1: no variable: menu_Online' --set menu_Online=1 info
expect fail '--set =5: no variable: '           --set =5 info
expect fail '--set no_such_item=5: no variable: no_such_item' --set no_such_item=5 info
expect fail '--set needs NAME=VALUE: isOnline'  --set isOnline info
expect fail '--device read_phys_blk=1: no variable: read_phys_blk' run set_isOnline --device read_phys_blk=1
expect fail '--device =1: no variable: '        run set_isOnline --device =1
expect fail '--device isOnline=1e999: not a decimal number' run set_isOnline --device isOnline=1e999
expect fail '--answer : not a decimal number'   run set_isOnline --answer ''

# The package: an empty name is refused; a bare file name is the file in the
# current folder.
expect fail '--package: no file given'          --package '' info
package=$("${ddhost[@]}" info | tr -d '\r' | sed -n 's/^ *"modulePath": "\(.*\)",$/\1/p' | sed 's/\\\\/\\/g')
case $package in
    [A-Za-z]:*) unix=$(printf '%s' "${package#?:}" | tr '\\' '/') ;;  # wine's drive Z: is /
    *) unix=$package ;;
esac
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$unix" "$folder/copy_of_package.${unix##*.}"
(cd "$folder" && expect ok '"items": 3001' --package "copy_of_package.${unix##*.}" info && exit "$failures") || failures=$((failures + 1))
expect fail 'cannot load package no_such_package' --package no_such_package info

# The service access code setting: an invalid one grants no service access
# and is reported, so the run fails; unset, the delivered code grants it.
(
    export DDPACKAGE_SERVICE_ACCESS_CODE=12a4
    expect fail 'invalid setting DDPACKAGE_SERVICE_ACCESS_CODE (not one to four digits, or 0)' \
        --set TRD9_HMIACCESSCODE_online_local=8290 run access_method_online
    expect fail 'TRD9_HMIACCESSCODE=0)' --set TRD9_HMIACCESSCODE_online_local=8290 run access_method_online
    # 0 is no code: an empty entry does not match it.
    export DDPACKAGE_SERVICE_ACCESS_CODE=0
    expect fail 'invalid setting DDPACKAGE_SERVICE_ACCESS_CODE (not one to four digits, or 0)' run access_method_offline
    expect fail 'putLong(TRD9_HMISTATELOCKING, 61955)' run access_method_offline
    unset DDPACKAGE_SERVICE_ACCESS_CODE
    expect ok 'TRD9_HMIACCESSCODE=8290)' --set TRD9_HMIACCESSCODE_online_local=8290 run access_method_online
    exit "$failures"
) || failures=$((failures + 1))

# A failed write of the output is a failure. (Not through a runner: the wine
# runner copies the program's output, so the program never meets the full
# disk.)
[ $# -eq 1 ] && for command in dump store info; do
    if "${ddhost[@]}" "$command" >/dev/full 2>"$folder/err"; then
        failures=$((failures + 1))
        echo "FAILED: ddhost $command >/dev/full exited 0"
    elif ! grep -q 'cannot write the output' "$folder/err"; then
        failures=$((failures + 1))
        echo "FAILED: ddhost $command >/dev/full said:"
        cat "$folder/err"
    fi
done

[ "$failures" -eq 0 ] && echo "all cases passed"
[ "$failures" -eq 0 ]

#!/bin/sh
# job_count.sh JOBS_SH
# The scripts' job count (scripts/jobs.sh): JOBS, else CMAKE_BUILD_PARALLEL_LEVEL,
# else one per core; a whole number from 1 up, leading zeros read as decimal;
# anything else ends the script with a message naming the setting and value.
set -u
jobs_sh=$1
failures=0

# expect WANTED [NAME=VALUE]...: the count read with the settings given (JOBS
# and CMAKE_BUILD_PARALLEL_LEVEL unset unless given) is WANTED, or, for
# "refused: TEXT", the script ends with a failure and prints TEXT.
expect() {
    wanted=$1
    shift
    out=$(env -u JOBS -u CMAKE_BUILD_PARALLEL_LEVEL "$@" sh -c '. "$1"; echo "jobs=$jobs"' sh "$jobs_sh" 2>&1)
    status=$?
    case $wanted in
        refused:*)
            text=${wanted#refused: }
            if [ "$status" -ne 0 ] && [ "$out" = "the job count must be a whole number from 1 up ($text)" ]; then return; fi ;;
        *)
            if [ "$status" -eq 0 ] && [ "$out" = "jobs=$wanted" ]; then return; fi ;;
    esac
    failures=$((failures + 1))
    printf 'FAILED: %s\n  wanted %s\n  got status %s: %s\n' "$*" "$wanted" "$status" "$out"
}

expect 1 JOBS=1
expect 12 JOBS=12
expect 8 JOBS=08
expect 10 JOBS=010
expect 100 JOBS=100
expect "refused: JOBS is '0'" JOBS=0
expect "refused: JOBS is '00'" JOBS=00
expect "refused: JOBS is '-1'" JOBS=-1
expect "refused: JOBS is 'abc'" JOBS=abc
expect "refused: JOBS is ''" JOBS=
expect "refused: JOBS is ' 4'" "JOBS= 4"
expect "refused: JOBS is '4x'" JOBS=4x
expect "refused: JOBS is '1.5'" JOBS=1.5
# JOBS wins; CMake's own setting is read when JOBS is not set, and an empty
# one stands for the default, as CMake reads it.
expect 2 JOBS=2 CMAKE_BUILD_PARALLEL_LEVEL=5
expect 6 CMAKE_BUILD_PARALLEL_LEVEL=06
expect "refused: CMAKE_BUILD_PARALLEL_LEVEL is '0'" CMAKE_BUILD_PARALLEL_LEVEL=0
expect "$(nproc)" CMAKE_BUILD_PARALLEL_LEVEL=
expect "$(nproc)"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }

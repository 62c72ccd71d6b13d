# The number of parallel jobs a script builds (and runs tests) with, read by
# the scripts with `. scripts/jobs.sh`: JOBS when it is set (also when set
# empty), else CMAKE_BUILD_PARALLEL_LEVEL when it is not empty, else one per
# core. A whole number from 1 up; leading zeros are read as decimal (08 is 8).
# Anything else ends the script with a message.
if [ "${JOBS+set}" = set ]; then
    jobs_from=JOBS
    jobs=$JOBS
elif [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
    jobs_from=CMAKE_BUILD_PARALLEL_LEVEL
    jobs=$CMAKE_BUILD_PARALLEL_LEVEL
else
    jobs_from="the number of cores"
    jobs=$(nproc)
fi
case $jobs in
    *[!0-9]* | '') jobs_ok="" ;;
    *) jobs_ok=${jobs#"${jobs%%[!0]*}"} ;;  # the digits without their leading zeros ("" for 0, 00)
esac
if [ -z "$jobs_ok" ]; then
    echo "the job count must be a whole number from 1 up ($jobs_from is '$jobs')" >&2
    exit 1
fi
jobs=$jobs_ok
unset jobs_ok jobs_from

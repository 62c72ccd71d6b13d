# The number of parallel jobs a script builds (and runs tests) with, read by
# the scripts with `. scripts/jobs.sh`: JOBS, else CMAKE_BUILD_PARALLEL_LEVEL,
# else one per core.
jobs=${JOBS:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
case $jobs in
    *[!0-9]* | '') jobs_ok="" ;;
    *) jobs_ok=$(( jobs > 0 )) ;;
esac
if [ "$jobs_ok" != 1 ]; then
    echo "the job count must be a whole number from 1 up (JOBS or CMAKE_BUILD_PARALLEL_LEVEL is '$jobs')" >&2
    exit 1
fi
unset jobs_ok

#!/bin/sh
# ddhost_options.sh RUNNER... DDHOST
# The global options work after the command as before it.
set -eu
before=$("$@" --set func1_ai_OUT_SCALE_unit=1351 show func1_ai_OUT)
after=$("$@" show func1_ai_OUT --set func1_ai_OUT_SCALE_unit=1351)
[ "$before" = "$after" ] || { echo "the answers differ:"; printf "%s\n%s\n" "$before" "$after"; exit 1; }
printf "%s\n" "$after" | grep -q '"unit": "l/s"' || { echo "the value was not set:"; printf "%s\n" "$after"; exit 1; }
"$@" info --context 0 --package "$("$@" info | sed -n 's/^ *"modulePath": "\(.*\)",$/\1/p' | sed 's/\\\\/\\/g')" >/dev/null

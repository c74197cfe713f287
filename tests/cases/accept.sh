#!/usr/bin/env bash
# Accepts the current output of glb as the expected files of all cases, or of the named ones.
# Run it only after looking at the new pictures and drawings (actual.png, actual.svg, diff.png).
#
#   accept.sh GLB [CASE...]
set -u
if (($# < 1)); then
  echo "usage: $0 GLB [CASE...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
glb=$1
shift
exec "$here/run_cases.sh" --accept "$glb" "$here" "$@"

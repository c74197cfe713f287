#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers, runs each fuzz target briefly, then
# every test (ctest's summary closes the output).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
export GLB_BUILD_DIR=${GLB_BUILD_DIR:-$here/build-test}
"$here/scripts/build.sh" -DGLB_SANITIZE=ON -DGLB_BUILD_BENCH=OFF
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$(mktemp -d)
  chmod 700 "$XDG_RUNTIME_DIR"
fi
export GLB_HEADLESS=1 QT_QPA_PLATFORM=offscreen
"$here/fuzz/run.sh" "${GLB_FUZZ_SECONDS:-10}"
ctest --test-dir "$GLB_BUILD_DIR" --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds, and runs the glb tool on a bundled example part file.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
glb="${GLB_BUILD_DIR:-$here/build}/apps/glb/glb"
"$glb" --help
example="$here/data/GlbTab/examples.glb"
echo "Parts of $example:"
"$glb" parts "$example"

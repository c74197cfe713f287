#!/usr/bin/env bash
# Installs what is missing, builds, and runs the glb tool on the bundled example part file:
# lists its parts and writes the first as a drawing file, DXF and SVG.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
glb="${GLB_BUILD_DIR:-$here/build}/apps/glb/glb"
"$glb" --help
example="$here/data/GlbTab/examples.glb"
echo "Parts of $example:"
"$glb" parts "$example"
out="${GLB_BUILD_DIR:-$here/build}/example"
mkdir -p "$out"
"$glb" export "$example" --part 0 --no-window -o "$out/part0.gdf"
"$glb" convert "$out/part0.gdf" -o "$out/part0.dxf"
"$glb" convert "$out/part0.gdf" -o "$out/part0.svg"
echo "Part 0 as a drawing file, DXF and SVG: $out/part0.{gdf,dxf,svg}"

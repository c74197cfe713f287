#!/usr/bin/env bash
# Regression cases: renders and exports every case's part.glb again and compares with the
# expected preview.png (byte for byte) and drawing.svg (text); --accept rewrites the expected files.
#
#   run_cases.sh [--accept] GLB CASES_DIR [CASE...]
#
# A case is a folder holding part.glb (part 0 is used). On a mismatch the new output is left
# beside the expected one as actual.png / actual.svg (and diff.png when ImageMagick's compare is
# on PATH); a case that matches has its old actual.* and diff.png removed.
set -u

accept=0
if [[ ${1:-} == --accept ]]; then
  accept=1
  shift
fi
if (($# < 2)); then
  echo "usage: $0 [--accept] GLB CASES_DIR [CASE...]" >&2
  exit 2
fi
glb=$1
cases_dir=$2
shift 2

export GLB_HEADLESS=1 QT_QPA_PLATFORM=offscreen
work=$(mktemp -d "${TMPDIR:-/tmp}/glb-cases.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

if (($# > 0)); then
  names=("$@")
else
  names=()
  for dir in "$cases_dir"/*/; do
    [[ -f $dir/part.glb ]] && names+=("$(basename "$dir")")
  done
fi
if ((${#names[@]} == 0)); then
  echo "no cases in $cases_dir" >&2
  exit 2
fi

# produce CASE OUTDIR: preview.png and drawing.svg of the case's part into OUTDIR.
produce() {
  local part=$cases_dir/$1/part.glb out=$2
  "$glb" render "$part" --part 0 -o "$out/preview.png" &&
    "$glb" export "$part" --part 0 --no-window -o "$out/drawing.gdf" >"$out/export.log" &&
    "$glb" convert "$out/drawing.gdf" -o "$out/drawing.svg"
}

failed=()
for name in "${names[@]}"; do
  case_dir=$cases_dir/$name
  if [[ ! -f $case_dir/part.glb ]]; then
    echo "FAIL $name: no $case_dir/part.glb"
    failed+=("$name")
    continue
  fi
  out=$work/$name
  mkdir -p "$out"
  if ! produce "$name" "$out" 2>"$out/errors.log"; then
    echo "FAIL $name: glb failed:"
    cat "$out/export.log" "$out/errors.log" 2>/dev/null | sed 's/^/  /'
    failed+=("$name")
    continue
  fi
  if ((accept)); then
    cp "$out/preview.png" "$out/drawing.svg" "$case_dir/"
    rm -f "$case_dir"/actual.* "$case_dir/diff.png"
    echo "accepted $name"
    continue
  fi

  ok=1
  if ! cmp -s "$out/preview.png" "$case_dir/preview.png"; then
    ok=0
    cp "$out/preview.png" "$case_dir/actual.png"
    echo "FAIL $name: preview.png differs; new picture in $case_dir/actual.png"
    if command -v compare >/dev/null && [[ -f $case_dir/preview.png ]]; then
      compare "$case_dir/preview.png" "$case_dir/actual.png" "$case_dir/diff.png" 2>/dev/null
      echo "  differences marked in $case_dir/diff.png"
    fi
  else
    rm -f "$case_dir/actual.png" "$case_dir/diff.png"
  fi
  if ! cmp -s "$out/drawing.svg" "$case_dir/drawing.svg"; then
    ok=0
    cp "$out/drawing.svg" "$case_dir/actual.svg"
    echo "FAIL $name: drawing.svg differs; new drawing in $case_dir/actual.svg"
    diff -u "$case_dir/drawing.svg" "$case_dir/actual.svg" | head -n 60
  else
    rm -f "$case_dir/actual.svg"
  fi
  if ((ok)); then
    echo "ok   $name"
  else
    failed+=("$name")
  fi
done

if ((${#failed[@]} > 0)); then
  echo "${#failed[@]} of ${#names[@]} cases failed: ${failed[*]}"
  echo "after looking at the actual files: $(dirname "$0")/accept.sh $glb ${failed[*]}"
  exit 1
fi
if ((accept)); then
  echo "${#names[@]} cases accepted"
else
  echo "${#names[@]} cases passed"
fi

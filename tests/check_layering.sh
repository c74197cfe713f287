#!/usr/bin/env bash
# Fails when a folder includes a header of a layer it must not use.
set -u
root=${1:-.}
cd "$root" || exit 2
status=0
check() {  # check FOLDERS... -- PATTERN MESSAGE
  local folders=() pattern message
  while [ "$1" != "--" ]; do folders+=("$1"); shift; done
  shift; pattern=$1; message=$2
  local existing=()
  for f in "${folders[@]}"; do [ -e "$f" ] && existing+=("$f"); done
  [ ${#existing[@]} -eq 0 ] && return
  local hits
  hits=$(grep -rnE "$pattern" "${existing[@]}" --include='*.h' --include='*.cpp' || true)
  if [ -n "$hits" ]; then
    echo "$message"; echo "$hits"; status=1
  fi
}
module="interpreter render params browser widgets exports res"
check $module host hostkit platform/text platform/path -- '#include *<Q' "Only platform/ui includes Qt:"
check platform/ui/*.h -- '#include *<Q' "platform/ui headers keep Qt out of their interface:"
check $module host -- '#include *"hostkit/' "Module code and host/ never include hostkit/:"
check platform host hostkit -- '#include *"(interpreter|render|params|browser|widgets|exports)/' \
  "Lower layers never include module headers:"
check platform/text -- '#include *"(platform/path|platform/ui|host)/' "platform/text is the bottom layer:"
check platform/path -- '#include *"(platform/ui|host)/' "platform/path uses only platform/text:"
check platform/ui -- '#include *"host/' "platform/ui is below host/:"
[ $status -eq 0 ] && echo "layering: ok"
exit $status

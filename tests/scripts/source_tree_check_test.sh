#!/usr/bin/env bash
# The README source-tree check on a small made-up tree: it passes the tree as listed and fails
# on each kind of disagreement, both ways.
# Usage: source_tree_check_test.sh CMAKE CHECK_SCRIPT
set -euo pipefail
cmake=${1:?usage: source_tree_check_test.sh CMAKE CHECK_SCRIPT}
check=${2:?usage: source_tree_check_test.sh CMAKE CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A fresh tree as its README lists it: a pair by its name, a header alone, a build tree aside.
fresh() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/src/room" "$work/tree/tools" "$work/tree/build/x" "$work/tree/obj"
  touch "$work/tree/src/main.cpp" "$work/tree/src/room/pair.h" "$work/tree/src/room/pair.cpp" \
        "$work/tree/src/room/alone.h" "$work/tree/obj/CMakeCache.txt"
  cat >"$work/tree/README.md" <<'TREE'
# Made up
## Source tree

    src/main.cpp     the entry
    src/room/        a room:
      pair           a .h and its .cpp,
                     described on two lines
      alone.h        a header alone
    tools/           the tools

## After the tree
    src/later.cpp    not in the tree
TREE
}

failed=0
# name|change to the fresh tree|what the check must do
while IFS='|' read -r name change expected; do
  fresh
  (cd "$work/tree" && eval "$change")
  if "$cmake" -DREADME="$work/tree/README.md" -DROOT="$work/tree" -P "$check" >"$work/out" 2>&1; then
    got=pass
  else
    got=fail
  fi
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $name: the check should $expected, it did $got"
    cat "$work/out"
    failed=1
  fi
done <<'CASES'
as listed|:|pass
a file with no entry|touch src/room/other.cpp|fail
a .cpp beside a listed .h alone|touch src/room/alone.cpp|fail
a folder of src with no entry|mkdir src/new|fail
a folder at the top with no entry|mkdir docs|fail
an entry for a file that is gone|rm src/main.cpp|fail
a pair's entry with its .cpp gone|rm src/room/pair.cpp|fail
an entry for a folder that is gone|rm -r tools|fail
an entry misspelt|sed -i 's/alone.h /alone.hh/' README.md|fail
CASES
exit $failed

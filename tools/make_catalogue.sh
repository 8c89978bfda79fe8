#!/bin/sh
# Rebuilds the catalogue: the first block of each section stays as it is, the rest is generated.
# usage: tools/make_catalogue.sh path/to/quimbel-catalogue src/puzzles/catalogue.txt
set -eu
tool=$1
catalogue=$2
kept=$(mktemp)
trap 'rm -f "$kept" "$kept.new"' EXIT
cp "$catalogue" "$kept"

# first_block N K: the block "[N-K" from its header up to the next line that starts with "[".
first_block() {
    awk -v header="[$1-$2" '$0 == header { on = 1; print; next } on && /^\[/ { exit } on { print }' "$kept"
}

section() { # size count seed
    size=$1; count=$2; seed=$3
    printf '#%s\n%s\n' "$size" "$count"
    first_block "$size" "$count"
    if [ "$count" -gt 1 ]; then
        "$tool" generate "$size" $((count - 1)) "$seed"
    fi
    printf '[\n'
}

{
    section 5 1 0
    section 6 21 6021
    section 7 20 7020
    section 8 6 8006
} > "$kept.new"
mv "$kept.new" "$catalogue"

#!/bin/sh
# Rebuilds the catalogue: the printed block of each section stays as it is, the rest is
# generated as tools/catalogue_plan.txt lists.
# usage: tools/make_catalogue.sh path/to/quimbel-catalogue src/puzzles/catalogue.txt
set -eu
tool=$1
catalogue=$2
plan=$(dirname "$0")/catalogue_plan.txt
kept=$(mktemp)
trap 'rm -f "$kept" "$kept.new"' EXIT
cp "$catalogue" "$kept"

# first_block N K: the block "[N-K" from its header up to the next line that starts with "[".
first_block() {
    awk -v header="[$1-$2" '$0 == header { on = 1; print; next } on && /^\[/ { exit } on { print }' "$kept"
}

# planned N: "TIERS SEED" from the plan, or nothing for a section of the printed block alone.
planned() {
    awk -v size="$1" '$1 == size { print $2, $3 }' "$plan"
}

section() {
    size=$1
    set -- $(planned "$size")
    tiers=${1:-}
    seed=${2:-0}
    count=$((${#tiers} + 1))
    printf '#%s\n%s\n' "$size" "$count"
    first_block "$size" "$count"
    if [ -n "$tiers" ]; then
        "$tool" generate "$size" "$tiers" "$seed"
    fi
    printf '[\n'
}

{
    for size in 5 6 7 8; do
        section "$size"
    done
} > "$kept.new"
mv "$kept.new" "$catalogue"

#!/usr/bin/env bash
# Build cost of the layout model against its peer, packed structs read with offsetof (what a build
# that lets the compiler lay records out pays). For each compiler and size it compiles a synthetic
# framework's table in both forms, checks that every row has the same value in both, and prints
# the median compile time and peak memory of each, and their ratios; then gen_refs.cpp against the
# same 41 generate calls with literal values.
# Usage: bench/build_cost.sh [compiler ...]   (default: g++ and clang++, where installed)
# Needs: hyperfine and GNU time (Debian: hyperfine time).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

compilers=("$@")
if [[ ${#compilers[@]} -eq 0 ]]; then
    for cxx in g++ clang++; do
        command -v "$cxx" >/dev/null && compilers+=("$cxx")
    done
fi
sizes=("10 20 100" "100 30 1000" "200 30 2000")  # records, members per record, rows
seed=1
flags=(-std=c++20 -O2 -I"$root")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -O2 -o "$work/synthesize" tests/synthetic/synthesize.cpp

# median_seconds <label> <command...>: the median wall time of a compile, over several runs.
median_seconds() {
    local label=$1
    shift
    if ! hyperfine --shell=none --warmup 1 --min-runs 5 --export-csv "$work/$label.csv" --output=null \
        -- "$*" >/dev/null 2>"$work/hyperfine.log"; then
        cat "$work/hyperfine.log" >&2
        exit 1
    fi
    awk -F, 'NR == 2 { print $4 }' "$work/$label.csv"
}
# peak_mb <command...>: the compiler's peak resident memory, in MB.
peak_mb() {
    /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null
    awk '{ printf "%.0f", $1 / 1024 }' "$work/rss"
}
# report <compiler> <what> <our file> <peer file> [include dir]: one line of the table.
report() {
    local cxx=$1 what=$2 ours=$3 peer=$4 include=${5:-$work}
    local ours_t peer_t ours_m peer_m
    ours_t=$(median_seconds ours "$cxx" "${flags[@]}" -I"$include" -c "$ours" -o /dev/null)
    peer_t=$(median_seconds peer "$cxx" "${flags[@]}" -I"$include" -c "$peer" -o /dev/null)
    ours_m=$(peak_mb "$cxx" "${flags[@]}" -I"$include" -c "$ours" -o /dev/null)
    peer_m=$(peak_mb "$cxx" "${flags[@]}" -I"$include" -c "$peer" -o /dev/null)
    awk -v c="$cxx" -v w="$what" -v ot="$ours_t" -v pt="$peer_t" -v om="$ours_m" -v pm="$peer_m" 'BEGIN {
        printf "%-8s %-22s %8.3f s %8.3f s %6.2fx %6d MB %6d MB %6.2fx\n", c, w, ot, pt, ot / pt, om, pm, om / pm
    }'
}
# same_rows <compiler> <dir>: both tables, linked into the generator, print the same lines.
same_rows() {
    local cxx=$1 dir=$2 table
    for table in table packed_table; do
        "$cxx" "${flags[@]}" -I"$dir" -o "$dir/$table" generator/main.cpp generator/generate.cpp "$dir/$table.cpp"
        "$dir/$table" >"$dir/$table.inc"
    done
    if ! cmp -s "$dir/table.inc" "$dir/packed_table.inc"; then
        echo "$cxx, $dir: the model and the packed structs disagree:" >&2
        diff "$dir/table.inc" "$dir/packed_table.inc" | head >&2
        exit 1
    fi
}

# The 41 rows with literal values: gen-equates' own output written back as generate calls.
c++ "${flags[@]}" -o "$work/gen-equates" generator/main.cpp generator/generate.cpp generator/gen_refs.cpp
{
    echo '#include "generator/equates.h"'
    echo 'void genRefs() {'
    "$work/gen-equates" | awk '{ printf "    generate(\"%s\", %d);\n", $1, $3 }'
    echo '}'
} >"$work/literal_refs.cpp"

printf '%-8s %-22s %10s %10s %7s %9s %9s %7s\n' compiler "records/members/rows" "ours" "peer" "time" \
    "ours" "peer" "memory"
for cxx in "${compilers[@]}"; do
    for size in "${sizes[@]}"; do
        read -r records members rows <<<"$size"
        dir="$work/$cxx-$records-$members-$rows"
        mkdir -p "$dir"
        "$work/synthesize" "$seed" "$records" "$members" "$rows" "$dir"
        same_rows "$cxx" "$dir"
        report "$cxx" "$records/$members/$rows" "$dir/table.cpp" "$dir/packed_table.cpp" "$dir"
    done
    report "$cxx" "gen_refs.cpp/literal" generator/gen_refs.cpp "$work/literal_refs.cpp"
done

#!/usr/bin/env bash
# Start-up cost of gen-equates against its floor: a static C program that writes the same lines
# with one write call each. Prints median wall time and instruction counts, and both ratios.
# Usage: bench/startup.sh [path/to/gen-equates]   (default: the release preset's build)
# Needs: a C compiler with static libc, hyperfine and valgrind (Debian: hyperfine valgrind).
set -euo pipefail
cd "$(dirname "$0")/.."

gen=${1:-build/release/generator/gen-equates}
if [[ $# -eq 0 ]]; then
    cmake --workflow --preset release >/dev/null
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The floor writes gen-equates' own output, so both programs write the same bytes.
"$gen" >"$work/expected.inc"
{
    echo '#include <unistd.h>'
    echo 'static const struct { const char *text; unsigned long size; } lines[] = {'
    while IFS= read -r line; do
        printf '    {"%s\\r\\n", %d},\n' "${line%$'\r'}" $((${#line} + 1))
    done <"$work/expected.inc"
    echo '};'
    echo 'int main(void) {'
    echo '    for (unsigned long i = 0; i < sizeof lines / sizeof lines[0]; ++i)'
    echo '        if (write(1, lines[i].text, lines[i].size) != (long)lines[i].size) return 1;'
    echo '    return 0;'
    echo '}'
} >"$work/floor.c"
cc -O2 -static -o "$work/floor" "$work/floor.c"
"$work/floor" | cmp - "$work/expected.inc"

hyperfine --shell=none --warmup 100 --runs 2000 --export-csv "$work/times.csv" \
    --output=null "$work/floor" "$gen" >&2
median() { awk -F, -v row="$1" 'NR == row + 2 { print $4 }' "$work/times.csv"; }
instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
        sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

floor_time=$(median 0)
gen_time=$(median 1)
floor_ir=$(instructions "$work/floor")
gen_ir=$(instructions "$gen")

awk -v ft="$floor_time" -v gt="$gen_time" -v fi="$floor_ir" -v gi="$gen_ir" 'BEGIN {
    printf "%-12s %14s %14s\n", "", "median wall", "instructions"
    printf "%-12s %11.1f us %14d\n", "floor", ft * 1e6, fi
    printf "%-12s %11.1f us %14d\n", "gen-equates", gt * 1e6, gi
    printf "ratio: wall %.2f, instructions %.2f\n", gt / ft, gi / fi
}'

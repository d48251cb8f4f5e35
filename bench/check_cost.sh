#!/usr/bin/env bash
# What one run of the header check costs: median wall time (hyperfine) and peak memory (GNU time)
# on the test framework's headers, on the second test framework, and on a synthetic framework of
# HEADERS more headers of CLASSES classes each, built on the test framework's, as one that includes
# them all hands them to the check.
# Usage: bench/check_cost.sh [checker [headers [classes]]]   (default: build/dev's, 120 headers, 3 classes)
# Needs: hyperfine and GNU time (Debian: hyperfine time).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
checker=$(realpath "${1:-build/dev/checker/gen-equates-check-headers}")
headers=${2:-120}
classes=${3:-3}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The synthetic framework: the test framework's headers, then widgets.h, which includes each
# generated header; each of those includes views.h and, but for every tenth, the one before it,
# and declares classes derived from TView with inline and virtual member functions, enumerations
# and members of the framework's types.
cp -r tests/fixtures/headers "$work/synthetic"
for ((h = 0; h < headers; h++)); do
    {
        echo "// A generated header of the benchmark's framework."
        echo "#ifndef WIDGETS_${h}_H"
        echo "#define WIDGETS_${h}_H"
        echo "#include \"views.h\""
        ((h % 10 > 0)) && echo "#include \"widgets_$((h - 1)).h\""
        for ((c = 0; c < classes; c++)); do
            name="TWidget${h}x${c}"
            cat <<EOF
enum ${name}Mode { ${name}Plain, ${name}Framed, ${name}Shadowed };
class ${name} : public TView {
public:
    ${name}(const TRect& bounds, ushort aValue);
    virtual ~${name}();
    virtual void draw();
    virtual void handleEvent(TEvent& event);
    Boolean isPlain() const { return Boolean(mode == ${name}Plain); }
    ushort value() const { return value_ + step * 2; }
    static ${name}* make(const TRect& bounds) { return new ${name}(bounds, 0); }

protected:
    ${name}Mode mode;
    ushort value_;
    int step;
    TPoint anchor;
    TRect area;
    char far *label;
    uchar attributes[8];
    TView *peer;
    static ushort count;
};
EOF
        done
        echo "#endif"
    } >"$work/synthetic/widgets_$h.h"
done
for ((h = 0; h < headers; h++)); do
    echo "#include \"widgets_$h.h\""
done >"$work/synthetic/widgets.h"

# run_cost <label> <directory> <checker arguments...>: one line of the table.
run_cost() {
    local label=$1 dir=$2
    shift 2
    (cd "$dir" && "$checker" "$@") || {
        echo "$label: the check did not pass" >&2
        exit 1
    }
    (cd "$dir" && hyperfine --shell=none --warmup 3 --min-runs 20 --export-csv "$work/run.csv" --output=null \
        -- "$checker $*" >/dev/null)
    (cd "$dir" && /usr/bin/time -f %M -o "$work/rss" "$checker" "$@")
    awk -F, -v l="$label" -v rss="$(cat "$work/rss")" 'NR == 2 {
        printf "%-44s %7.1f ms %7.1f ms %6.0f MB\n", l, $4 * 1000, $3 * 1000, rss / 1024 }' "$work/run.csv"
}

printf '%-44s %10s %10s %9s\n' "headers" "median" "stddev" "memory"
run_cost "test framework (7 headers)" tests/fixtures/headers -Istreams -Dfar= -Dhuge= views.h editors.h textview.h drivers.h
run_cost "second test framework (8 headers)" tests/fixtures/headers_c_style -Iinclude -Dfar= -Dhuge= -Dnear= \
    include/framework.h include/fw/edit.h include/fw/terminal.h
run_cost "synthetic ($((headers + 7)) headers, $((headers * classes + 13)) classes)" "$work/synthetic" \
    -Istreams -Dfar= -Dhuge= views.h editors.h textview.h drivers.h widgets.h

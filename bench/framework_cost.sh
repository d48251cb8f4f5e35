#!/usr/bin/env bash
# What a framework build that checks its headers pays for gen-equates: the configure, the first
# build, a build with nothing to do, and the build after a row of the table changes, with gen-equates
# installed (package) or built from its source tree (subdirectory), from the framework's own table
# and declarations (own) or from gen-equates' own (theirs). Each figure is the median of RUNS runs
# (default 5), in seconds; a changed row is added and taken out again in turn. With gen-equates'
# own table, a changed row is one of gen-equates' tree, which an installed package must be built
# and installed again for, and that is timed with it.
# Usage: bench/framework_cost.sh <gen-equates source> package|subdirectory own|theirs [runs]
# Needs: cmake, ninja, g++ and libclang (Debian: libclang-dev).
set -euo pipefail
source=$(realpath "$1")
mode=$2
data=$3
runs=${4:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# seconds <command...>: runs it quietly and prints its wall time.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >"$work/last.log" 2>&1 || { cat "$work/last.log" >&2; exit 1; }
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}
# median <numbers...>
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

cp -r "$source" "$work/gen-equates"
rm -rf "$work/gen-equates/build"
mkdir -p "$work/framework/equates"
cp -r "$root/tests/fixtures/headers" "$work/framework/include"
get="add_subdirectory(\"$work/gen-equates\" \${CMAKE_CURRENT_BINARY_DIR}/gen-equates)"
if [[ $mode == package ]]; then
    cmake -S "$work/gen-equates" -B "$work/package" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DGEN_EQUATES_HEADER_CHECK=ON >/dev/null
    cmake --build "$work/package" >/dev/null
    cmake --install "$work/package" --prefix "$work/prefix" >/dev/null
    get="find_package(gen-equates 1 REQUIRED)"
fi
equates=""
table="$work/gen-equates/generator/gen_refs.cpp"
if [[ $data == own ]]; then
    equates="TABLE equates/table.cpp DECLARATIONS equates"
    table="$work/framework/equates/table.cpp"
    cp "$work/gen-equates/generator/gen_refs.cpp" "$table"
fi
cat >"$work/framework/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(framework LANGUAGES NONE)
$get
gen_equates_include(framework_equates \${CMAKE_CURRENT_BINARY_DIR}/equates.inc $equates)
gen_equates_check_headers(framework_headers HEADERS include/views.h include/editors.h include/textview.h
    include/drivers.h INCLUDE_DIRECTORIES include/streams DEFINITIONS far= huge= $equates)
CMAKE
configure() { cmake -S "$work/framework" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"; }
if [[ $data == own ]]; then  # the framework's declarations, started once
    configure >/dev/null
    cmake --build "$work/build" --target framework_headers-fix >/dev/null
    rm -rf "$work/build"
fi

configures=() builds=() noops=() rows=()
row='    generate("TGroupCurrent", offsetOf<TGroup>("current"));'
for ((i = 0; i < runs; i++)); do
    rm -rf "$work/build"
    configures+=("$(seconds configure)")
    builds+=("$(seconds cmake --build "$work/build")")
    for ((j = 0; j < 3; j++)); do noops+=("$(seconds cmake --build "$work/build")"); done
    for change in add remove; do
        if [[ $change == add ]]; then
            sed -i "s|^    generate(\"TGroupLockFlag\".*|&\n$row|" "$table"
        else
            sed -i '/"TGroupCurrent"/d' "$table"
        fi
        if [[ $mode == package && $data == theirs ]]; then
            rows+=("$(seconds sh -c "cmake --build '$work/package' && cmake --install '$work/package' --prefix '$work/prefix' && cmake --build '$work/build'")")
        else
            rows+=("$(seconds cmake --build "$work/build")")
        fi
    done
done
printf '%s %s: configure %s s, first build %s s, no-op build %s s, a row changed %s s\n' "$mode" "$data" \
    "$(median "${configures[@]}")" "$(median "${builds[@]}")" "$(median "${noops[@]}")" "$(median "${rows[@]}")"

#!/usr/bin/env bash
# Instruction counts of the whole-step benchmarks on the heavy image, and their
# ratio to the floor, under callgrind: counters are zeroed at each
# ResumeTiming and written out at each PauseTiming, so each count is one timed
# iteration. Counts, unlike times, hardly vary from run to run or machine to
# machine. Needs valgrind and a benchmark build (build-bench by default).
#   tools/count_instructions.sh [BUILD_DIR]
set -euo pipefail
bin=$(cd "${1:-build-bench}" && pwd)/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Millions of instructions of each timed iteration of one benchmark, in order.
counts() {  # binary filter
  local dir=$work/$RANDOM
  mkdir -p "$dir"
  (cd "$dir" && valgrind -q --tool=callgrind --zero-before='benchmark::State::ResumeTiming()' \
    --dump-before='benchmark::State::PauseTiming()' --callgrind-out-file="$dir/out.%p" \
    "$bin/$1" --benchmark_filter="$2" --benchmark_min_time=0 --benchmark_repetitions=3 >/dev/null 2>&1)
  # The dumps between a pause and the next resume hold next to nothing, and
  # the last three are the repetitions' timed iterations.
  for f in $(ls "$dir" | grep -E '\.[0-9]+$' | sort -t. -k3 -n); do
    awk '/^summary:/ { if ($2 > 10000) printf "%.2f\n", $2 / 1e6; exit }' "$dir/$f"
  done | tail -3
}

# The first iteration of the floor also builds the test images.
floor=$(counts bench_open_image '^bench::BM_Floor$' | tail -1)
echo "floor (read, copy and sum of the image file): $floor M"
report() {  # label binary filter
  local all
  all=$(counts "$2" "$3" | paste -sd ' ')
  echo "$1: $all M, $(echo "$all" | awk -v f="$floor" '{ printf "%.1f x the floor", $NF / f }')"
}
report "LoadRom, first open" bench_open_image 'BM_OpenImage/heavy:1'
report "LoadRom, second image" bench_open_image 'BM_OpenSecondImage/heavy:1'
report "数据库 opening" bench_database_window 'BM_OpenDatabase/heavy:1'
report "事件编辑 opening" bench_event_editor 'BM_OpenEventEditor/heavy:1'

#!/usr/bin/env bash
# Instruction counts of the whole-step benchmarks on the heavy image, and their
# ratio to the floor measured the same way in the same run of the program,
# under callgrind: counters are zeroed at each ResumeTiming and written out at
# each PauseTiming, so each count is one timed iteration. Counts, unlike times,
# hardly vary from run to run or machine to machine. Needs valgrind and a
# benchmark build (build-bench by default).
#   tools/count_instructions.sh [BUILD_DIR]
set -euo pipefail
bin=$(cd "${1:-build-bench}" && pwd)/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# Millions of instructions of each timed iteration of one run of a benchmark
# program, in order: the floor, which every whole-step program runs first,
# three times, then the step three times. For a window, the first of those is
# the program's first opening of it, when Qt also loads fonts and fills its
# caches; the other two are first openings after a later 打开.
counts() {  # binary step-filter
  local dir=$work/$RANDOM
  mkdir -p "$dir"
  (cd "$dir" && valgrind -q --tool=callgrind --zero-before='benchmark::State::ResumeTiming()' \
    --dump-before='benchmark::State::PauseTiming()' --callgrind-out-file="$dir/out.%p" \
    "$bin/$1" --benchmark_filter="^zarq::bench::BM_Floor/|$2" --benchmark_min_time=0 \
    --benchmark_repetitions=3 >/dev/null 2>&1)
  # Each numbered dump holds what ran since the last resume; those of a pause
  # just after a resume hold next to nothing and are left out, as is the dump
  # at exit.
  for f in $(cd "$dir" && printf '%s\n' out.*.* | sort -t. -k3 -n); do
    awk '/^summary:/ { if ($2 > 10000) printf "%.2f\n", $2 / 1e6; exit }' "$dir/$f"
  done
}

report() {  # label binary step-filter
  local all
  all=$(counts "$2" "$3" | paste -sd ' ')
  echo "$all" | awk -v label="$1" 'NF != 6 { print label ": expected 6 counts, got: " $0; exit 1 }
    { printf "%s: %s %s %s M, %.1f x the floor of %.2f M\n", label, $4, $5, $6, $6 / $3, $3 }'
}
report "LoadRom, first open" bench_open_image 'BM_OpenImage/heavy:1'
report "LoadRom, second image" bench_open_image 'BM_OpenSecondImage/heavy:1'
report "数据库, first opening after 打开" bench_database_window 'BM_OpenDatabase/heavy:1'
report "事件编辑, first opening after 打开" bench_event_editor 'BM_OpenEventEditor/heavy:1'
report "保存, with the write to disk" bench_save_rom 'BM_SaveRom/heavy:1'

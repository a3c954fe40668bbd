#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then either starts the
# editor (`run`) or runs every test, the benchmarks and the fuzzers (`test`).
set -euo pipefail
mode=${1:-run}
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-wqy-zenhei
  qt6-translations-l10n)
[ "$mode" = test ] && packages+=(clang libclang-rt-14-dev python3 clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

case "$mode" in
  run)
    cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZARQ_BUILD_TESTS=OFF -DZARQ_BUILD_BENCHMARKS=OFF
    cmake --build "$root/build-release" --target zarq-editor -j "$jobs"
    exec "$root/build-release/bin/zarq-editor"
    ;;
  test)
    # Every include keeps the library order of src/CMakeLists.txt, and the code
    # the style of .clang-format.
    python3 "$root/tools/check_includes.py" "$root"
    (cd "$root" && find src app tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
      xargs -0 clang-format --dry-run -Werror)

    # Tests under the address and undefined-behaviour sanitizers.
    cmake -S "$root" -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZARQ_SANITIZE=ON \
      -DZARQ_BUILD_BENCHMARKS=OFF -DZARQ_WERROR=ON
    cmake --build "$root/build-test" -j "$jobs"
    ctest --test-dir "$root/build-test" -j "$jobs" --output-on-failure | tee "$root/build-test/ctest.log"

    # Benchmarks, optimised and in a short mode, so their cost stays visible.
    cmake -S "$root" -B "$root/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARQ_BUILD_TESTS=OFF -DZARQ_WERROR=ON
    cmake --build "$root/build-bench" -j "$jobs"
    for b in "$root"/build-bench/bin/bench_*; do
      [ -x "$b" ] || continue
      echo "== $(basename "$b")"
      "$b" --benchmark_min_time=0.01
    done

    # Fuzzers, briefly; any crash or sanitizer report fails the run.
    if ls "$root"/fuzz/*.cpp >/dev/null 2>&1; then
      CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZARQ_SANITIZE=ON -DZARQ_BUILD_FUZZERS=ON -DZARQ_BUILD_TESTS=OFF -DZARQ_BUILD_BENCHMARKS=OFF -DZARQ_WERROR=ON
      cmake --build "$root/build-fuzz" --target zarq_fuzzers -j "$jobs"
      for f in "$root"/build-fuzz/bin/fuzz_*; do
        [ -x "$f" ] || continue
        name=$(basename "$f")
        corpus="$root/build-fuzz/corpus/$name"
        mkdir -p "$corpus"
        seeds="$root/fuzz/seeds/${name#fuzz_}"
        [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
        echo "== $name"
        "$f" -max_total_time="${ZARQ_FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 "$corpus"
      done
    fi
    # The test summary once more, as the last lines of the run.
    grep -E "tests passed|tests failed|Total Test time" "$root/build-test/ctest.log"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Builds the libFuzzer targets of the data layer with clang in a build directory of their
# own and runs each for a bounded time, two at a time, from the committed seeds and the
# inputs earlier runs found. Fails on any crash, sanitizer report, leak, oracle failure
# or input slower than the timeout; the input that did it is kept in the build directory.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${KELMORA_FUZZ_SECONDS:-30}"
parallel=2
build_dir=build-fuzz

cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DKELMORA_FUZZ=ON \
    -DKELMORA_WERROR=ON
cmake --build "$build_dir"

mkdir -p "$build_dir/fuzz-logs" "$build_dir/fuzz-findings"

# Runs one target and prints one line on how it went.
fuzz() {
    local target=$1
    local corpus="$build_dir/fuzz-corpus/$target"
    local log="$build_dir/fuzz-logs/$target.log"
    mkdir -p "$corpus"
    # Preferences documents fill sections of 64 KiB and more; entity tricks need room too.
    local extra=()
    [ "$target" = fuzz_preferences_document ] && extra=(-max_len=262144)
    if "$build_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${extra[@]}" \
        -artifact_prefix="$build_dir/fuzz-findings/$target-" \
        "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        echo "$target: passed, $(sed -n 's/^stat::number_of_executed_units: *//p' "$log") runs"
    else
        echo "$target: FAILED"
        return 1
    fi
}

targets=()
for source in tests/fuzz/fuzz_*.cpp; do
    targets+=("$(basename "$source" .cpp)")
done

failed=()
for ((first = 0; first < ${#targets[@]}; first += parallel)); do
    batch=("${targets[@]:first:parallel}")
    pids=()
    for target in "${batch[@]}"; do
        echo "Fuzzing $target for $seconds s"
        fuzz "$target" &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        wait "${pids[$i]}" || failed+=("${batch[$i]}")
    done
done

for target in "${failed[@]}"; do
    echo "---- $target: end of $build_dir/fuzz-logs/$target.log"
    tail -n 40 "$build_dir/fuzz-logs/$target.log"
done
[ ${#failed[@]} -eq 0 ]

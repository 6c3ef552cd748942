#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, fuzzes the
# data-layer parsers for a bounded time, and runs every test under a virtual X server
# (Qt Quick cannot run without one here).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

build_dir=build-sanitize
cmake -S . -B "$build_dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Debug \
    -DKELMORA_SANITIZE=ON \
    -DKELMORA_WERROR=ON
cmake --build "$build_dir"

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# The data-layer parsers under libFuzzer (a clang build of its own), about 30 s each.
# They run first so that CTest's summary ends the output; a finding still fails the run.
fuzz_status=0
scripts/run-fuzzers.sh || fuzz_status=$?

cd "$build_dir"
xvfb-run -a -s "-screen 0 1600x900x24" \
    ctest --output-on-failure --parallel "$(nproc)" --timeout 600
if [ "$fuzz_status" -ne 0 ]; then
    echo "Fuzzing found a fault: see the FAILED lines above." >&2
fi
exit "$fuzz_status"

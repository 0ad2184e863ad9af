#!/usr/bin/env bash
# The long rounds that do not fit in CI, on the build in build/: a thousand kills of a profile
# writer, each data-file and profile fuzz driver for FUZZ_SECONDS (default 600), and a soak
# of many rides in one headless run whose peak memory is printed. Any finding fails the run;
# the fuzz drivers keep what they found in build/fuzz-findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
cd build
fuzz_seconds="${FUZZ_SECONDS:-600}"

echo "== kill test: 1000 kills"
DG_KILL_ROUNDS=1000 tests/test_platform_store --gtest_filter='KilledWriter.*'

echo "== fuzz: ${fuzz_seconds} s each"
fuzz/fuzz_data --seconds "$fuzz_seconds" --findings fuzz-findings
fuzz/fuzz_profile --seconds "$fuzz_seconds" --findings fuzz-findings

echo "== soak: 100 rides in one run"
rides=()
for i in $(seq 0 99); do rides+=(--ride "$((2 + i % 3)):$((1 + i % 10))"); done
profile="$(mktemp -d)"
trap 'rm -rf "$profile"' EXIT
/usr/bin/time -f "peak memory %M KB, %e s" \
  ./dunegrit --headless --autopilot "${rides[@]}" --profile-dir "$profile" > soak-rides.jsonl
echo "$(wc -l < soak-rides.jsonl) ride lines in build/soak-rides.jsonl"

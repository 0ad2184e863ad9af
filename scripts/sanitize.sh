#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs the tests there (arguments go to ctest). A memory error, a leak or
# undefined behaviour fails the test that meets it. -O1 with line tables only keeps the build
# quick while reports still name file and line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DDG_SANITIZE=ON -DDG_BENCHMARKS=OFF
fi
cmake --build build-asan -j "$(nproc)"
source scripts/sanitizer-options.sh
cd build-asan
ctest --output-on-failure -j "$(nproc)" "$@"

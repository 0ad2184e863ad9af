#!/usr/bin/env bash
# Fails, naming each file, when a C++ source of the repository is not formatted by its
# .clang-format. Mend with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
unformatted=$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -n 16 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  sort)
if [ -n "$unformatted" ]; then
  printf '%s\n' "$unformatted" | sed 's/^/Not formatted (clang-format -i it): /' >&2
  exit 1
fi

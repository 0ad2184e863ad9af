#!/usr/bin/env bash
# Runs a command as the unprivileged user "nobody", for tests of what file permissions forbid
# (they cannot forbid root anything). Exits 77, which ctest reads as skipped, when not run as
# root (the ordinary test run already covers it) or when nobody cannot run the command.
set -euo pipefail
[ "$(id -u)" = 0 ] || exit 77
command -v setpriv >/dev/null || exit 77
as_nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
"${as_nobody[@]}" test -x "$1" || exit 77
exec "${as_nobody[@]}" "$@"

# Sourced by the scripts that run programs of the sanitizer build (build-asan/): stop at the
# first report, with a stack, and leave out the leaks scripts/lsan.supp explains.
export ASAN_OPTIONS="detect_stack_use_after_return=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp"

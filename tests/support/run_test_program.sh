#!/usr/bin/env bash
# Runs one test program for ctest. When every case passed and the only failure is
# LeakSanitizer's own tracer crashing during its check at exit (it can when a library's thread
# ends while the check stops the world), the program runs once more: the second run's cases,
# leaks and exit status decide.
set -uo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
    grep -q "^\[  PASSED  \]" "$log" && ! grep -q -e "^\[  FAILED  \]" -e "detected memory leaks" "$log"; then
    echo "LeakSanitizer's tracer crashed after every case passed; running the program once more."
    "$@"
    exit
fi
exit "$status"

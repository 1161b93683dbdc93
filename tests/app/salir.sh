#!/usr/bin/env bash
# Ends the real program with "Salir" at random moments, one process per run,
# all under one X display: every run must end with status 0 and print no
# report of a sanitizer. The seeds are fixed: run N uses seed FIRST+N.
# Usage: salir.sh PROGRAM DRIVER [RUNS] [FIRST], under X (ctest runs it in
# en-xvfb.sh); DRIVER is olvenca_salir_x.
set -euo pipefail
source "$(dirname "$0")/comun.sh"
program=$1
driver=$2
runs=${3:-10}
first=${4:-1}

logs=$(scratch_dir)
failures=0
for ((n = 0; n < runs; n++)); do
  seed=$((first + n))
  errors="$logs/$seed.err"
  "$program" 2>"$errors" &
  pid=$!
  if ! how=$(timeout 90 "$driver" "$game_title" "$seed"); then
    echo "FAIL seed $seed: the driver did not get through (${how:-no output})" >&2
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    failures=$((failures + 1))
    continue
  fi
  status=0
  if ! timeout 30 tail --pid="$pid" -f /dev/null; then
    echo "FAIL seed $seed ($how): still running 30 s after Salir" >&2
    kill -ABRT "$pid" 2>/dev/null || true
    failures=$((failures + 1))
  fi
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL seed $seed ($how): status $status" >&2
    failures=$((failures + 1))
  fi
  if grep -qE 'Sanitizer|runtime error:' "$errors"; then
    echo "FAIL seed $seed ($how): sanitizer report" >&2
    cat "$errors" >&2
    failures=$((failures + 1))
  fi
  echo "run $((n + 1))/$runs, seed $seed: $how, status $status"
done
[ "$failures" -eq 0 ] || fail "salir: $failures failure(s) in $runs runs"
echo "salir: $runs runs, every one ended with status 0 and no sanitizer report"

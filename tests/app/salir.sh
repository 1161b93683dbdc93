#!/usr/bin/env bash
# Ends the real program with "Salir" at random moments, one process per run,
# all under one Xvfb: every run must end with status 0 and print no report of
# a sanitizer. The seeds are fixed: run N uses seed FIRST+N.
# Usage: salir.sh PROGRAM DRIVER [RUNS] [FIRST]
set -euo pipefail
programa=$1
conductor=$2
corridas=${3:-10}
primera=${4:-1}

if [ -z "${SALIR_EN_X:-}" ]; then
    export SALIR_EN_X=1
    exec bash "$(dirname "$0")/en-xvfb.sh" bash "$0" "$@"
fi

registro=$(mktemp -d)
trap 'rm -rf "$registro"' EXIT
fallas=0
for ((n = 0; n < corridas; n++)); do
    semilla=$((primera + n))
    salida="$registro/$semilla.err"
    "$programa" 2>"$salida" &
    pid=$!
    if ! como=$(timeout 90 "$conductor" "$semilla"); then
        echo "FAIL seed $semilla: the driver did not get through (${como:-no output})" >&2
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        fallas=$((fallas + 1))
        continue
    fi
    estado=0
    if ! timeout 30 tail --pid="$pid" -f /dev/null; then
        echo "FAIL seed $semilla ($como): still running 30 s after Salir" >&2
        kill -ABRT "$pid" 2>/dev/null || true
        fallas=$((fallas + 1))
    fi
    wait "$pid" || estado=$?
    if [ "$estado" -ne 0 ]; then
        echo "FAIL seed $semilla ($como): status $estado" >&2
        fallas=$((fallas + 1))
    fi
    if grep -qE 'Sanitizer|runtime error:' "$salida"; then
        echo "FAIL seed $semilla ($como): sanitizer report" >&2
        cat "$salida" >&2
        fallas=$((fallas + 1))
    fi
    echo "run $((n + 1))/$corridas, seed $semilla: $como, status $estado"
done
if [ "$fallas" -ne 0 ]; then
    echo "salir: $fallas failure(s) in $corridas runs" >&2
    exit 1
fi
echo "salir: $corridas runs, every one ended with status 0 and no sanitizer report"

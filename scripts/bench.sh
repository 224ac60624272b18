#!/usr/bin/env bash
# Installs what is missing, builds (optimised) and runs every benchmark; each
# prints its own figure. Add a benchmark: its target in bench/CMakeLists.txt
# and its name in the list below.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

BENCHMARKS=(
  bench_mostracartao # Probel: 90-line cards drawn per second
)

instalar_dependencias
export QT_QPA_PLATFORM=offscreen
compilar "$RAIZ/build"
for b in "${BENCHMARKS[@]}"; do
  "$RAIZ/build/bin/$b"
done

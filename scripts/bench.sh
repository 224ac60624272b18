#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs every benchmark;
# each prints its own figures. Add a benchmark: its target in
# bench/CMakeLists.txt (named bench_*), and it runs here.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_dependencias
compilar "$RAIZ/build-bench" -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in "$RAIZ"/build-bench/bin/bench_*; do
  echo "== $(basename "$b")"
  "$b"
done

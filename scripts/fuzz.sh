#!/usr/bin/env bash
# Fuzzes the configuration-file reader with libFuzzer for a number of seconds
# (30 by default): builds configurator/fuzz/fuzz_leitor.cpp with clang and the
# address and undefined-behaviour sanitizers into build-fuzz/, then runs it on
# build-fuzz/corpus, which starts as a copy of the committed seeds and keeps
# what earlier runs found. A crash, a failed round trip or a hang stops the run
# with an error and leaves the input in build-fuzz/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

segundos=${1:-30}
case "$segundos" in
  '' | *[!0-9]*) echo "uso: $0 [segundos]" >&2; exit 2 ;;
esac

instalar_dependencias clang libclang-rt-dev

pasta="$RAIZ/build-fuzz"
mkdir -p "$pasta/corpus"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$RAIZ/configurator" \
  "$RAIZ/configurator/fuzz/fuzz_leitor.cpp" \
  "$RAIZ/configurator/ArquivoConfiguracao.cpp" \
  "$RAIZ/configurator/Cp1252.cpp" \
  -o "$pasta/fuzz_leitor"
cp "$RAIZ"/configurator/fuzz/corpus/* "$pasta/corpus/"

echo "== fuzz: ${segundos}s (log: build-fuzz/fuzz.log)"
# -timeout: one input running longer than this is a hang.
if "$pasta/fuzz_leitor" -max_total_time="$segundos" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$pasta/" "$pasta/corpus" >"$pasta/fuzz.log" 2>&1; then
  grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$pasta/fuzz.log"
  echo "corpus: $(find "$pasta/corpus" -type f | wc -l) entradas"
else
  tail -n 80 "$pasta/fuzz.log"
  echo "fuzz: falhou; a entrada que falhou está em build-fuzz/" >&2
  exit 1
fi

#!/usr/bin/env bash
# Fuzzes with libFuzzer for a number of seconds in all (30 by default), shared
# evenly by the targets: the configuration-file reader (fuzz_leitor),
# a read card's answers: decoder, CSV rows and deck reader (fuzz_respostas),
# and a whole grading: answers, key, class list, grades read back
# (fuzz_correcao). Builds them
# with clang and the address and undefined-behaviour sanitizers (CMake option
# QUADREL_FUZZ, the parts without widgets only) into build-fuzz/, then runs
# each on build-fuzz/corpus-<target>, which starts as a copy of its committed
# seeds and keeps what earlier runs found. A crash, a failed check or a hang
# stops the run with an error and leaves the input in build-fuzz/.
#   scripts/fuzz.sh [seconds]
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

segundos=${1:-30}
case "$segundos" in
  '' | *[!0-9]*) echo "uso: $0 [segundos]" >&2; exit 2 ;;
esac

instalar_dependencias clang libclang-rt-dev

# Each target and the folder of its committed seeds.
alvos=(fuzz_leitor fuzz_respostas fuzz_correcao)
declare -A sementes=(
  [fuzz_leitor]="$RAIZ/cartao/fuzz/corpus"
  [fuzz_respostas]="$RAIZ/respostas/fuzz/corpus"
  [fuzz_correcao]="$RAIZ/correcao/fuzz/corpus"
)

pasta="$RAIZ/build-fuzz"
CC=clang CXX=clang++ cmake -S "$RAIZ" -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUADREL_FUZZ=ON -DQUADREL_WIDGETS=OFF -DQUADREL_TESTES_PORTAVEIS=OFF >/dev/null
cmake --build "$pasta" --parallel "$(nproc)" --target "${alvos[@]}"

parte=$((segundos / ${#alvos[@]}))
[ "$parte" -ge 1 ] || parte=1
for alvo in "${alvos[@]}"; do
  corpus="$pasta/corpus-$alvo"
  mkdir -p "$corpus"
  cp "${sementes[$alvo]}"/* "$corpus/"
  log="$pasta/$alvo.log"
  echo "== fuzz $alvo: ${parte}s (log: build-fuzz/$alvo.log)"
  # -timeout: one input running longer than this is a hang.
  if "$pasta/bin/$alvo" -max_total_time="$parte" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$pasta/$alvo-" "$corpus" >"$log" 2>&1; then
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log"
    echo "corpus: $(find "$corpus" -type f | wc -l) entradas"
  else
    tail -n 80 "$log"
    echo "fuzz: $alvo falhou; a entrada que falhou está em build-fuzz/" >&2
    exit 1
  fi
done

#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs every benchmark;
# each prints its own figures. Add a benchmark: its target in
# bench/CMakeLists.txt (named bench_*), and it runs here. Last, lercartoes
# decodes a deck of 100,000 and one of 1,000,000 cards by a 90-line layout of
# ten groups (bench/gera_baralho.cpp), timed by GNU time: cards per second and
# peak memory, which must not grow with the deck.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_dependencias time
compilar "$RAIZ/build-bench" -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
for b in "$RAIZ"/build-bench/bin/bench_*; do
  echo "== $(basename "$b")"
  "$b"
done

echo "== lercartoes decodificar"
dados="$RAIZ/build-bench/lercartoes-bench"
mkdir -p "$dados"
"$RAIZ/build-bench/bin/gera_baralho" layout "$dados/layout.cfg"
for n in 100000 1000000; do
  "$RAIZ/build-bench/bin/gera_baralho" cartoes "$n" >"$dados/cartoes.txt"
  # From a file (in the page cache by now) to /dev/null: the decoding and the
  # CSV rows on one core, not the disk.
  /usr/bin/time -f '%e %U %S %M' -o "$dados/tempo" \
    "$RAIZ/build-bench/bin/lercartoes" decodificar "$dados/layout.cfg" "$dados/cartoes.txt" \
    >/dev/null 2>"$dados/erros"
  read -r total usuario sistema picoKb <"$dados/tempo"
  awk -v n="$n" -v t="$total" -v u="$usuario" -v s="$sistema" -v m="$picoKb" 'BEGIN {
    printf "%9d cartões: %.2f s (CPU %.2f s), %.0f cartões/s, pico de memória %.1f MB\n",
           n, t, u + s, (t > 0 ? n / t : 0), m / 1024 }'
  rm -f "$dados/cartoes.txt"
done

# --- lercartoes corrigir: 1,000,000 cards of 100 questions, two versions -----
# (bench/gera_respostas.cpp), from an answers file to a grades CSV on the
# disk: cards per second and peak memory.
bench_corrigir() {
  local dados="$RAIZ/build-bench/corrigir-bench" n=1000000
  mkdir -p "$dados"
  "$RAIZ/build-bench/bin/gera_respostas" gabarito "$dados/gabarito.csv"
  "$RAIZ/build-bench/bin/gera_respostas" respostas "$n" >"$dados/respostas.csv"
  rm -f "$dados/notas.csv"
  /usr/bin/time -f '%e %U %S %M' -o "$dados/tempo" \
    "$RAIZ/build-bench/bin/lercartoes" corrigir "$dados/respostas.csv" \
    --gabarito "$dados/gabarito.csv" --versao Versão --errada -0,25 --aprovacao 6 \
    --saida "$dados/notas.csv" 2>"$dados/erros"
  local total usuario sistema picoKb
  read -r total usuario sistema picoKb <"$dados/tempo"
  awk -v n="$n" -v t="$total" -v u="$usuario" -v s="$sistema" -v m="$picoKb" 'BEGIN {
    printf "%9d cartões corrigidos: %.2f s (CPU %.2f s), %.0f cartões/s, pico de memória %.1f MB\n",
           n, t, u + s, (t > 0 ? n / t : 0), m / 1024 }'
  tail -n 1 "$dados/erros"
  rm -f "$dados/respostas.csv" "$dados/notas.csv"
}
echo "== lercartoes corrigir"
bench_corrigir

#!/usr/bin/env bash
# Installs what is missing, builds in release mode and runs every benchmark;
# each prints its own figures. Add a benchmark: its target in
# bench/CMakeLists.txt (named bench_*), and it runs here. Last, lercartoes
# decodes a deck of 100,000 and one of 1,000,000 cards by a 90-line layout of
# ten groups (bench/gera_baralho.cpp), timed by GNU time: cards per second and
# peak memory, which must not grow with the deck. Then lercartoes corrigir
# (see bench_corrigir below). `scripts/bench.sh corrigir` runs only those.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_dependencias time
compilar "$RAIZ/build-bench" -DCMAKE_BUILD_TYPE=Release
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

# --- lercartoes corrigir: cards of 100 questions, two versions ---------------
# (bench/gera_respostas.cpp), from an answers file to a grades CSV and to a
# workbook (every answer a cell, the wrong ones shaded) on the disk: cards per
# second and peak memory. From a file the workbook reads the answers again as
# it writes them, so its peak memory is the grades' alone; from a pipe
# (third argument "pipe") the grading keeps every answer, about a byte each.
# A third argument "turma ORDEM" adds a class list of as many students
# (gera_respostas turma) and --ordem ORDEM.
# LERCARTOES_BENCH=PROGRAM runs another build's lercartoes instead (a before
# and after on the same machine and load).
bench_corrigir() {
  local dados="$RAIZ/build-bench/corrigir-bench" n=$1 saida=$2 entrada extra=() rotulo=$2
  mkdir -p "$dados"
  "$RAIZ/build-bench/bin/gera_respostas" gabarito "$dados/gabarito.csv"
  "$RAIZ/build-bench/bin/gera_respostas" respostas "$n" >"$dados/respostas.csv"
  rm -f "$dados/$saida"
  entrada="$dados/respostas.csv"
  case ${3:-} in
    pipe) entrada=- rotulo="$saida (de um pipe)" ;;
    turma)
      "$RAIZ/build-bench/bin/gera_respostas" turma "$n" >"$dados/turma.csv"
      extra=(--turma "$dados/turma.csv" --ordem "$4")
      rotulo="$saida com a lista da turma, --ordem $4"
      ;;
  esac
  /usr/bin/time -f '%e %U %S %M' -o "$dados/tempo" \
    "${LERCARTOES_BENCH:-$RAIZ/build-bench/bin/lercartoes}" corrigir "$entrada" \
    --gabarito "$dados/gabarito.csv" --versao Versão --errada -0,25 --aprovacao 6 \
    "${extra[@]}" --saida "$dados/$saida" <"$dados/respostas.csv" 2>"$dados/erros"
  local total usuario sistema picoKb
  read -r total usuario sistema picoKb <"$dados/tempo"
  awk -v n="$n" -v t="$total" -v u="$usuario" -v s="$sistema" -v m="$picoKb" -v f="$rotulo" 'BEGIN {
    printf "%9d cartões corrigidos para %s: %.2f s (CPU %.2f s), %.0f cartões/s, pico de memória %.1f MB\n",
           n, f, t, u + s, (t > 0 ? n / t : 0), m / 1024 }'
  tail -n 1 "$dados/erros"
  rm -f "$dados/respostas.csv" "$dados/turma.csv" "$dados/$saida"
}
corrigir_todos() {
  echo "== lercartoes corrigir"
  bench_corrigir 100000 notas.csv
  bench_corrigir 1000000 notas.csv
  bench_corrigir 1000000 notas.csv turma cartao
  bench_corrigir 1000000 notas.csv turma nome
  bench_corrigir 100000 notas.xlsx
  bench_corrigir 100000 notas.xlsx pipe
  bench_corrigir 1000000 notas.xlsx
}
if [ "${1:-}" = corrigir ]; then
  corrigir_todos
  exit 0
fi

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

# --- start-up against a plain Qt form --------------------------------------
# Quadrel and Probel, each alternated with bench/formulario_simples (a plain
# Qt Widgets form of their size with about 35 controls) on one Xvfb screen,
# timed from the exec to the window drawn (bench/partida.py): the medians, and
# their ratio, which the machine's load touches little.
partida_contra_formulario() {
  local bin=$1 vezes=${2:-11} tela pasta xvfb
  instalar_pacotes xvfb python3-xlib
  pasta=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$pasta/tela" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$pasta/tela" ] && break; sleep 0.1; done
  tela=":$(tr -dc 0-9 <"$pasta/tela")"
  local programa falhou=0
  for programa in Quadrel Probel; do
    echo "== partida: $programa contra o formulário simples (carga: $(uptime | sed 's/.*load average: //'))"
    DISPLAY=$tela QT_QPA_PLATFORM=xcb /usr/bin/python3 "$RAIZ/bench/partida.py" "$vezes" "$pasta" \
      "$bin/formulario_simples" -- "$bin/$programa" || falhou=1
  done
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$pasta"
  return "$falhou"
}

# --- decoding against reading the deck -------------------------------------
# lercartoes decodificar on 300,000 cards against wc -l on the same deck, in
# the page cache, alternated, best of 3 each: how near the decoding comes to
# the speed of reading the file.
decodificacao_contra_wc() {
  local bin=$1 n=${2:-300000} dados
  dados=$(mktemp -d)
  "$bin/gera_baralho" layout "$dados/layout.cfg"
  "$bin/gera_baralho" cartoes "$n" >"$dados/cartoes.txt"
  wc -l "$dados/cartoes.txt" >/dev/null # into the page cache
  local melhorWc='' melhorDec='' t0 t1 ms
  for _ in 1 2 3; do
    t0=$(date +%s%N)
    wc -l "$dados/cartoes.txt" >/dev/null
    t1=$(date +%s%N)
    ms=$(((t1 - t0) / 1000))
    if [ -z "$melhorWc" ] || [ "$ms" -lt "$melhorWc" ]; then melhorWc=$ms; fi
    t0=$(date +%s%N)
    "$bin/lercartoes" decodificar "$dados/layout.cfg" "$dados/cartoes.txt" >/dev/null 2>"$dados/erros"
    t1=$(date +%s%N)
    ms=$(((t1 - t0) / 1000))
    if [ -z "$melhorDec" ] || [ "$ms" -lt "$melhorDec" ]; then melhorDec=$ms; fi
  done
  echo "== decodificar contra wc -l, $n cartões (carga: $(uptime | sed 's/.*load average: //'))"
  awk -v n="$n" -v w="$melhorWc" -v d="$melhorDec" 'BEGIN {
    printf "wc -l: %.1f ms; decodificar: %.1f ms, %.0f cartões/s (melhor de 3)\n", w / 1000, d / 1000, n / (d / 1e6)
    printf "decodificar: razão %.2fx o tempo de wc -l\n", d / w }'
  rm -rf "$dados"
}

partida_contra_formulario "$RAIZ/build-bench/bin"
decodificacao_contra_wc "$RAIZ/build-bench/bin"

corrigir_todos

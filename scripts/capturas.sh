#!/usr/bin/env bash
# Regenerates the README's screenshots, docs/quadrel.png and docs/probel.png
# (and their Windows builds' under Wine, docs/*-wine.png), from the real windows: the end-to-end run (scripts/e2e.sh) takes them once
# its checks have passed, the configurator showing the layout it built and
# reopened, the test program the last card of its deck; and docs/relatorio.png,
# the first page of the report lercartoes corrigir makes of the README's
# example (docs/exemplo), as lercartoes/tests/casos/exemplo_corrigir grades it
# (with a title), and docs/boletim.png, one student's sheet of the same grading.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=dependencias.sh
source "$(dirname "$0")/dependencias.sh"
"$RAIZ/scripts/e2e.sh" --capturas "$RAIZ/docs"
# The same windows of the Windows build under Wine (docs/quadrel-wine.png,
# docs/probel-wine.png), when scripts/windows.sh has built the whole suite.
if [ -e "$RAIZ/build-win32/bin/Quadrel.exe" ]; then
  "$RAIZ/scripts/e2e.sh" --windows "$RAIZ/build-win32" --capturas "$RAIZ/docs"
else
  echo "capturas: no build-win32/bin/Quadrel.exe (scripts/windows.sh): docs/*-wine.png kept as they are"
fi

exemplo=$RAIZ/docs/exemplo
pasta=$(mktemp -d "${TMPDIR:-/tmp}/capturas.XXXXXX")
trap 'rm -rf "$pasta"' EXIT
lercartoes=$RAIZ/build/bin/lercartoes
"$lercartoes" decodificar "$exemplo/prova.cfg" "$exemplo/gabarito.txt" \
  --saida "$pasta/gabarito.csv" 2>/dev/null
"$lercartoes" decodificar "$exemplo/prova.cfg" "$exemplo/cartoes.txt" \
  --saida "$pasta/respostas.csv" 2>/dev/null
"$lercartoes" corrigir "$pasta/respostas.csv" --gabarito "$pasta/gabarito.csv" \
  --versao Versão:1 --turma "$exemplo/turma.csv" --errada -0,25 --aprovacao 6 \
  --titulo "Simulado de março, 3º ano" --saida "$pasta/notas.xlsx" \
  --relatorio "$pasta/relatorio.pdf" --boletins "$pasta/boletins.pdf" 2>/dev/null
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$pasta/relatorio.pdf" "$RAIZ/docs/relatorio"
# Card 8's sheet: version 2, a read error, wrong and blank answers.
pdftoppm -png -r 60 -f 8 -l 8 -singlefile "$pasta/boletins.pdf" "$RAIZ/docs/boletim"

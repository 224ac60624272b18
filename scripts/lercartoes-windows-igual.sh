#!/usr/bin/env bash
# lercartoes.exe under Wine against the Linux build's lercartoes, on the same
# inputs: `decodificar` (CSV and answers workbook) on docs/exemplo and on a
# deck made by gera_baralho, `ler` through each build's stand-in reader
# library (libVexa800.so, Vexa800.dll beside lercartoes.exe) dealing the same
# decks, `corrigir` (grades CSV, workbook, report, review list) on the
# example. Every output must have the same bytes, but for what
# holds the time it was made: a workbook's docProps/core.xml, a report's
# /CreationDate. Any difference fails, naming the file.
# The report is drawn on Qt's offscreen platform on both sides, from the
# faces the Linux side uses (its fontconfig's Liberation Sans folder): under
# Wine the Windows platform draws with GDI, which picks its own faces (here
# only the bold one is embedded), so no byte could agree. Qt writes the
# embedded faces in the order of a hash of their files' paths, which differ:
# a report whose bytes differ passes when its pages, its text and its objects
# (their numbers and subset tags aside) are the same, and says so.
#   lercartoes-windows-igual.sh LINUX_BIN WINDOWS_BIN FOLDER [CARDS]
# LINUX_BIN holds lercartoes and gera_baralho, WINDOWS_BIN lercartoes.exe
# with its DLLs; runs under the environment's WINEPREFIX; the files are left
# in FOLDER/linux and FOLDER/windows. CARDS: the deck's size (3000).
set -euo pipefail

linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
pasta=$3
cartoes=${4:-3000}
exemplo=$(cd "$(dirname "$0")/../docs/exemplo" && pwd)

rm -rf "$pasta"
mkdir -p "$pasta/entrada" "$pasta/linux" "$pasta/windows"
pasta=$(cd "$pasta" && pwd)
cp "$exemplo"/* "$pasta/entrada/"
"$linux/gera_baralho" layout "$pasta/entrada/baralho.cfg"
"$linux/gera_baralho" cartoes "$cartoes" >"$pasta/entrada/baralho.txt"

# The hash seed fixed on both sides: the report's PDF objects then come in
# one order. Wine hands a Windows program only the WINE-prefixed copy of a
# QT_ variable.
export QT_HASH_SEED=0 WINEQT_HASH_SEED=0 LC_ALL=C.UTF-8
faces=$(dirname "$(fc-match -f '%{file}' 'Liberation Sans')")
export WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="Z:${faces//\//\\}"

# The same commands on each side, run from its own folder with relative paths
# (Wine takes them as they are).
comandos() {
  local lercartoes=$1 e=../entrada
  "$lercartoes" decodificar $e/prova.cfg $e/gabarito.txt --saida gabarito.csv
  "$lercartoes" decodificar $e/prova.cfg $e/cartoes.txt --saida respostas.csv
  "$lercartoes" decodificar $e/prova.cfg $e/cartoes.txt --saida respostas.xlsx
  "$lercartoes" decodificar $e/baralho.cfg $e/baralho.txt --saida baralho.csv
  "$lercartoes" decodificar $e/baralho.cfg $e/baralho.txt --saida baralho.xlsx
  # The stand-in reader deals the deck at no pace and ends reading by itself.
  VEXA800_CARTOES=$e/cartoes.txt VEXA800_INTERVALO_MS=0 \
    "$lercartoes" ler $e/prova.cfg --saida ler.csv --separador ';'
  VEXA800_CARTOES=$e/baralho.txt VEXA800_INTERVALO_MS=0 \
    "$lercartoes" ler $e/baralho.cfg --saida ler-baralho.xlsx
  # Graded from the Linux side's decoding, so that each grading has the
  # same input whatever the decoding did.
  local l=../linux
  "$lercartoes" corrigir $l/respostas.csv --gabarito $l/gabarito.csv --versao Versão:1 \
    --turma $e/turma.csv --errada -0,25 --aprovacao 6 --separador ';' --saida notas.csv
  "$lercartoes" corrigir $l/respostas.csv --gabarito $l/gabarito.csv --versao Versão:1 \
    --turma $e/turma.csv --errada -0,25 --aprovacao 6 \
    --saida notas.xlsx --relatorio relatorio.pdf --revisar revisar.csv
}

inicio=$SECONDS
if ! (cd "$pasta/linux" && comandos "$linux/lercartoes") >"$pasta/linux.log" 2>&1; then
  cat "$pasta/linux.log" >&2
  echo "lercartoes-windows-igual: the Linux lercartoes failed" >&2
  exit 1
fi
echo "lercartoes-windows-igual: Linux side $((SECONDS - inicio)) s"
inicio=$SECONDS
lercartoes_wine() { ${WINE:-wine} "$windows/lercartoes.exe" "$@"; }
if ! (cd "$pasta/windows" && comandos lercartoes_wine) >"$pasta/windows.log" 2>&1; then
  cat "$pasta/windows.log" >&2
  echo "lercartoes-windows-igual: lercartoes.exe failed under Wine" >&2
  exit 1
fi
echo "lercartoes-windows-igual: Windows side $((SECONDS - inicio)) s"

/usr/bin/python3 - "$pasta/linux" "$pasta/windows" <<'PY'
import os
import re
import subprocess
import sys
import zipfile

linux, windows = sys.argv[1:3]
data = re.compile(rb"/CreationDate \(D:[^)]*\)")


def texto(nome):
    paginas = subprocess.run(["pdfinfo", nome], check=True, capture_output=True).stdout
    paginas = re.search(rb"^Pages: *(\d+)", paginas, re.M).group(1)
    return paginas, subprocess.run(["pdftotext", "-layout", nome, "-"], check=True,
                                   capture_output=True).stdout


def objetos(pdf):
    # Every object, as a sorted list, with what follows the order taken out:
    # the objects' numbers and the faces' subset tags (ABCDEF+, given in turn).
    corpos = re.findall(rb"\d+ 0 obj\n(.*?)endobj", pdf, re.S)
    return sorted(re.sub(rb"/[A-Z]{6}\+", b"/+", re.sub(rb"\d+ 0 R", b"R", c)) for c in corpos)


nomes = sorted(os.listdir(linux))
falhas = []
if nomes != sorted(os.listdir(windows)):
    falhas.append("the files made: %s against %s" % (nomes, sorted(os.listdir(windows))))
for nome in nomes:
    a, b = os.path.join(linux, nome), os.path.join(windows, nome)
    if not os.path.exists(b):
        continue
    if nome.endswith(".xlsx"):
        za, zb = zipfile.ZipFile(a), zipfile.ZipFile(b)
        if za.namelist() != zb.namelist():
            falhas.append("%s: its parts %s against %s" % (nome, za.namelist(), zb.namelist()))
            continue
        for parte in za.namelist():
            if parte != "docProps/core.xml" and za.read(parte) != zb.read(parte):  # core: the time
                falhas.append("%s: part %s" % (nome, parte))
    elif nome.endswith(".pdf"):
        pa, pb = open(a, "rb").read(), open(b, "rb").read()
        if not data.search(pa):
            falhas.append("%s: no /CreationDate" % nome)
        elif data.sub(b"", pa) == data.sub(b"", pb):
            continue
        elif texto(a) != texto(b):
            falhas.append("%s: its pages or its text (pdfinfo, pdftotext -layout)" % nome)
        elif objetos(data.sub(b"", pa)) != objetos(data.sub(b"", pb)):
            falhas.append("%s: its bytes (the date aside, in any order of objects)" % nome)
        else:
            print("lercartoes-windows-igual: %s: the same objects, in another order" % nome)
    elif open(a, "rb").read() != open(b, "rb").read():
        falhas.append("%s: its bytes" % nome)
for f in falhas:
    print("lercartoes-windows-igual: differs between Linux and Windows:", f, file=sys.stderr)
if falhas:
    sys.exit(1)
print("lercartoes-windows-igual: %d files, the same on Linux and under Wine: %s"
      % (len(nomes), " ".join(nomes)))
PY

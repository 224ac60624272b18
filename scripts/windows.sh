#!/usr/bin/env bash
# Cross-compiles the parts without widgets (the card library: grid, layout
# file format, card text and its format check, deck reader; the decoder and
# the CSV rows; the stand-in Vexa800.dll and its simulator) with their
# GoogleTest tests for 32-bit and 64-bit Windows with mingw-w64, and runs
# the tests under Wine, headless:
#   scripts/windows.sh [--skip-install]
# Builds into build-win32/ and build-win64/, each with its own Wine prefix.
# 64-bit: every test runs under Wine. 32-bit: the library and the test
# program are checked from their files (exports, imports, stdcall argument
# bytes); the tests run only where 32-bit Wine works, which needs the i386
# architecture in dpkg (wine32:i386) and a kernel that runs 32-bit programs.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_WINDOWS=(
  cmake make googletest
  g++-mingw-w64-i686 g++-mingw-w64-x86-64
  wine wine64
)

inicio=$SECONDS
if [ "${1:-}" != --skip-install ]; then
  instalar_pacotes "${PACOTES_WINDOWS[@]}"
fi
echo "== windows: install $((SECONDS - inicio)) s"

# Console programs need no display; without one wineboot makes the prefix
# quietly. No Mono or Gecko: nothing here uses them, and installing them
# would ask for a window.
unset DISPLAY
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

prefixos=()
encerrar_wine() {
  local p
  for p in "${prefixos[@]}"; do
    WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
}
trap encerrar_wine EXIT

# Makes the Wine prefix of one build; fails when this Wine cannot run that
# architecture.
preparar_wine() {
  local pasta=$1 arquitetura=$2
  export WINEPREFIX=$pasta/wineprefix WINEARCH=$arquitetura
  prefixos+=("$WINEPREFIX")
  timeout 180 wineboot -i >/dev/null 2>&1
}

for bits in 64 32; do
  pasta=$RAIZ/build-win$bits
  arquivo=$([ $bits = 64 ] && echo x86_64 || echo i686)
  inicio=$SECONDS
  echo "== windows $bits-bit: build"
  compilar "$pasta" -DCMAKE_TOOLCHAIN_FILE="$RAIZ/cmake/mingw-w64-$arquivo.cmake" \
    -DQUADREL_WIDGETS=OFF -DQUADREL_WERROR=ON
  echo "== windows $bits-bit: build $((SECONDS - inicio)) s"

  inicio=$SECONDS
  if preparar_wine "$pasta" "win$bits"; then
    (cd "$pasta" && ctest --output-on-failure --timeout 300)
    echo "== windows $bits-bit: tests under Wine $((SECONDS - inicio)) s"
  elif [ $bits = 64 ]; then
    echo "64-bit Wine does not start (wineboot failed)" >&2
    exit 1
  else
    echo "== windows 32-bit: no working 32-bit Wine here; checking the files only"
    (cd "$pasta" && ctest --output-on-failure --timeout 300 -L binario)
  fi
done

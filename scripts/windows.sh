#!/usr/bin/env bash
# The suite for Windows, cross-compiled with mingw-w64 and tested under Wine:
#   scripts/windows.sh [--skip-install]
# - says which kind of host this is: one that runs 32-bit x86 code (32-bit
#   Wine runs directly) or one that does not (32-bit Wine through user-mode
#   emulation, scripts/qemu-i386.sh);
# - 64-bit, build-win64/: the parts without widgets and their GoogleTest
#   tests, under 64-bit Wine;
# - 32-bit, build-win32/: the whole suite (Quadrel.exe, Probel.exe,
#   lercartoes.exe, Vexa800.dll, every test) against the Qt and the
#   libxlsxwriter that scripts/qt-windows.sh keeps in its cache; every test
#   under 32-bit Wine, each judged by its exit code and its result file; the
#   files checked (imports, stdcall argument bytes, DLLs present);
#   lercartoes.exe's files against the Linux build's
#   (scripts/lercartoes-windows-igual.sh); the
#   deployment folder build-win32/implantacao/, its zip and the installer
#   (scripts/implantacao-windows.sh), the installer tried under Wine; then
#   the real-window plan of scripts/e2e.sh on the Windows programs
#   (--windows build-win32; not through emulation).
# Without the Qt cache: with CI=true the parts without Qt alone (into
# build-win32-sem-qt/) and one line saying what was not tested; otherwise
# the cache is built first (5 minutes on 15 cores, 35 to 70 on 2).
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"
source "$RAIZ/scripts/wine-ambiente.sh"

PACOTES_WINDOWS=(
  cmake make ninja-build googletest binutils
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64
  wine wine64 xvfb nsis zip unzip
  fonts-liberation fonts-liberation2 fonts-dejavu-core fontconfig poppler-utils
  qt6-translations-l10n
)

inicio_total=$SECONDS
if [ "${1:-}" != --skip-install ]; then
  inicio=$SECONDS
  instalar_pacotes "${PACOTES_WINDOWS[@]}"
  # 32-bit Wine comes from the i386 architecture.
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" dpkg --add-architecture i386
    "${sudo[@]}" apt-get update -q
  fi
  instalar_pacotes wine32:i386
  echo "== windows: install $((SECONDS - inicio)) s"
fi

trap encerrar_ambiente EXIT
# QUADREL_EMULAR_I386=1 takes the emulated branch on a host that runs 32-bit
# code too, to try it there.
if [ "${QUADREL_EMULAR_I386:-}" != 1 ] && hospedeiro_roda_32bits; then
  echo "== windows: this host runs 32-bit x86 code: the 32-bit programs run under 32-bit Wine directly"
  ARQUITETURA_WINE32=win32
else
  if [ "${QUADREL_EMULAR_I386:-}" = 1 ]; then
    echo "== windows: QUADREL_EMULAR_I386=1: the 32-bit programs run under 32-bit Wine through" \
      "user-mode emulation (qemu-user), as on a host that runs no 32-bit x86 code"
  else
    echo "== windows: this host runs no 32-bit x86 code (Exec format error): the 32-bit programs" \
      "run under 32-bit Wine through user-mode emulation (qemu-user)"
  fi
  source "$RAIZ/scripts/qemu-i386.sh"
  ativar_qemu_i386 # its own exit trap undoes the emulation, then stops the rest
  # A 32-bit prefix, as where 32-bit code runs, so that both branches can
  # reuse build-win32/wineprefix: a 64-bit one (Wine's own services native)
  # saved only about a tenth of the tests' time.
  ARQUITETURA_WINE32=win32
fi

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# 64-bit: the parts without widgets, headless.
inicio=$SECONDS
echo "== windows 64-bit: build"
compilar "$RAIZ/build-win64" -DCMAKE_TOOLCHAIN_FILE="$RAIZ/cmake/mingw-w64-x86_64.cmake" \
  -DQUADREL_WIDGETS=OFF -DQUADREL_WERROR=ON
echo "== windows 64-bit: build $((SECONDS - inicio)) s"
inicio=$SECONDS
# Console programs need no display; without one wineboot makes the prefix
# quietly.
unset DISPLAY
if ! preparar_prefixo "$RAIZ/build-win64/wineprefix" win64; then
  echo "64-bit Wine does not start (wineboot failed)" >&2
  exit 1
fi
(cd "$RAIZ/build-win64" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
echo "== windows 64-bit: tests under Wine $((SECONDS - inicio)) s"

# 32-bit: the whole suite when the caches are there.
if ! QT=$("$RAIZ/scripts/qt-windows.sh" --prefixo 2>/dev/null) ||
  ! XLSX=$("$RAIZ/scripts/qt-windows.sh" --prefixo-xlsxwriter 2>/dev/null); then
  if [ "${CI:-}" = true ]; then
    inicio=$SECONDS
    pasta=$RAIZ/build-win32-sem-qt
    compilar "$pasta" -DCMAKE_TOOLCHAIN_FILE="$RAIZ/cmake/mingw-w64-i686.cmake" \
      -DQUADREL_WIDGETS=OFF -DQUADREL_WERROR=ON
    preparar_prefixo "$pasta/wineprefix" "$ARQUITETURA_WINE32"
    (cd "$pasta" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
    echo "== windows 32-bit: the parts without Qt built and tested in $((SECONDS - inicio)) s"
    echo "== windows: NOT TESTED: the whole 32-bit programs (Quadrel.exe, Probel.exe, lercartoes.exe)," \
      "their installer and zip: no Qt for Windows in the cache; build it once on this host with" \
      "scripts/qt-windows.sh (5 min on 15 cores, 35-70 on 2), then run this again"
    exit 0
  fi
  "$RAIZ/scripts/qt-windows.sh" ${1:+"$1"}
  QT=$("$RAIZ/scripts/qt-windows.sh" --prefixo)
  XLSX=$("$RAIZ/scripts/qt-windows.sh" --prefixo-xlsxwriter)
fi

pasta=$RAIZ/build-win32
inicio=$SECONDS
echo "== windows 32-bit: build of the whole suite against $QT"
compilar "$pasta" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$QT/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQUADREL_XLSXWRITER_DIR="$XLSX" -DQUADREL_WERROR=ON
# The tests run from bin/ with the DLLs beside them, as deployed.
"$RAIZ/scripts/implantacao-windows.sh" --dlls "$QT" "$pasta/bin"
echo "== windows 32-bit: build $((SECONDS - inicio)) s"

inicio=$SECONDS
preparar_prefixo "$pasta/wineprefix" "$ARQUITETURA_WINE32"
# The tests' platform is offscreen, as on Linux (the emulator hands the QT_
# variables over); its faces are the prefix's Fonts folder.
export QT_QPA_FONTDIR='C:\windows\Fonts'
(cd "$pasta" && ctest --output-on-failure --timeout 300 -j "$(nproc)")
echo "== windows 32-bit: tests under Wine $((SECONDS - inicio)) s"

# lercartoes.exe makes the same files as the Linux build's lercartoes (that
# of test.sh's build/, its two programs brought up to date here).
inicio=$SECONDS
cmake -S "$RAIZ" -B "$RAIZ/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUADREL_WERROR=ON >/dev/null
cmake --build "$RAIZ/build" --parallel "$(nproc)" --target lercartoes gera_baralho >/dev/null
"$RAIZ/scripts/lercartoes-windows-igual.sh" "$RAIZ/build/bin" "$pasta/bin" "$pasta/lercartoes-igual"
echo "== windows 32-bit: lercartoes.exe against Linux's lercartoes $((SECONDS - inicio)) s"

inicio=$SECONDS
"$RAIZ/scripts/implantacao-windows.sh" "$QT" "$pasta"
echo "== windows 32-bit: deployment folder, zip and installer $((SECONDS - inicio)) s"

inicio=$SECONDS
iniciar_xvfb
# The prefix's desktop was made without a screen (the tests ran offscreen),
# and a program started while it lives gets no display at all: the prefix's
# services start again, on this screen.
wineserver -k 2>/dev/null || true
preparar_prefixo "$pasta/wineprefix" "$ARQUITETURA_WINE32"
"$RAIZ/scripts/instalador-windows-teste.sh" "$pasta"
echo "== windows 32-bit: installer under Wine $((SECONDS - inicio)) s"

# The real-window plan, as on Linux: Quadrel.exe, Probel.exe and Leitura.exe
# driven with X input under Wine, their files and pictures checked.
if [ "$ARQUITETURA_WINE32" = win32 ]; then
  inicio=$SECONDS
  ARQUITETURA_WINE32=$ARQUITETURA_WINE32 "$RAIZ/scripts/e2e.sh" --windows "$pasta"
  echo "== windows 32-bit: the real-window plan under Wine $((SECONDS - inicio)) s"
else
  echo "== windows: NOT RUN: the real-window plan (scripts/e2e.sh --windows): through user-mode" \
    "emulation a window did not come up in minutes; run it on a host that runs 32-bit code"
fi

echo "== windows: finished in $((SECONDS - inicio_total)) s"

#!/usr/bin/env bash
# Functions for running the 32-bit Windows build under Wine, sourced by
# scripts/windows.sh: the kind of host, the Wine prefix, Xvfb and a
# persistent wineserver.
#   hospedeiro_roda_32bits      true when this host runs 32-bit x86 code
#   preparar_prefixo PREFIX ARCH  makes or reuses a Wine prefix (win32/win64)
#   iniciar_xvfb                a private X screen in DISPLAY
#   encerrar_ambiente           stops what the functions above started
set -euo pipefail

AMBIENTE_PREFIXOS=()
AMBIENTE_XVFB=''

# A static i386 ELF that exits with 42 (as --32, ld -m elf_i386): some VM
# guests refuse any 32-bit program ("Exec format error"), and then 32-bit
# Wine cannot run either.
hospedeiro_roda_32bits() {
  local pasta estado=0
  pasta=$(mktemp -d)
  # shellcheck disable=SC2016 # assembler, not shell
  printf '%s\n' '.globl _start' '_start:' '  movl $1, %eax' '  movl $42, %ebx' '  int $0x80' \
    >"$pasta/t.s"
  if as --32 -o "$pasta/t.o" "$pasta/t.s" && ld -m elf_i386 -o "$pasta/t" "$pasta/t.o"; then
    "$pasta/t" 2>/dev/null || estado=$?
  fi
  rm -rf "$pasta"
  [ "$estado" -eq 42 ]
}

# The registry settings of a test prefix:
# - no window manager in Xvfb: Wine's own window management ("Managed"=N);
#   managed, every window that hides waits 2 s for the window manager's
#   answer that never comes, which made each window test take a minute;
# - the Windows faces the programs ask for, drawn with their metric twins.
REGISTRO_WINE='REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"MS Sans Serif"="Liberation Sans"
'

# Makes the prefix (or reuses it), its faces and its settings; fails when
# this Wine cannot run that architecture. Exports WINEPREFIX and WINEARCH.
preparar_prefixo() {
  export WINEPREFIX=$1 WINEARCH=$2
  AMBIENTE_PREFIXOS+=("$WINEPREFIX")
  # The stamp names the architecture: a prefix left by a run of the other
  # kind (emulated runs make 32-bit ones) is made again, not reused.
  if [ "$(cat "$WINEPREFIX/pronto" 2>/dev/null)" != "$WINEARCH" ]; then
    rm -rf "$WINEPREFIX"
    timeout 300 wineboot -i >/dev/null 2>&1 || return 1
    # The faces in the prefix's Fonts folder: Qt's offscreen platform reads
    # that folder (QT_QPA_FONTDIR), GDI finds them there as on Windows.
    cp /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf \
      "$WINEPREFIX/drive_c/windows/Fonts/"
    printf '%s' "$REGISTRO_WINE" | sed 's/$/\r/' >"$WINEPREFIX/drive_c/quadrel.reg"
    timeout 120 wine regedit /S 'C:\quadrel.reg' >/dev/null 2>&1
    wineserver -w
    echo "$WINEARCH" >"$WINEPREFIX/pronto"
  fi
  # Kept running across the whole run: each program then starts in about a
  # second instead of two.
  wineserver -p
  # Wine's services (services.exe, winedevice.exe) start with the first
  # program and stay: started from a test, they would keep its output open
  # and CTest would wait for them until its time-out.
  wine wineboot </dev/null >/dev/null 2>&1
}

# A private X screen: the first free display number from 140.
iniciar_xvfb() {
  local n=140
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  AMBIENTE_XVFB=$!
  export DISPLAY=:$n
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$n" ] && return 0
    sleep 0.1
  done
  echo "Xvfb did not start on :$n" >&2
  return 1
}

encerrar_ambiente() {
  local p
  for p in "${AMBIENTE_PREFIXOS[@]}"; do
    WINEPREFIX=$p wineserver -k 2>/dev/null || true
  done
  if [ -n "$AMBIENTE_XVFB" ]; then
    kill "$AMBIENTE_XVFB" 2>/dev/null || true
  fi
}

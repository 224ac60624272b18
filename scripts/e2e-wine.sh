#!/usr/bin/env bash
# The end-to-end run under Wine, sourced by scripts/e2e.sh --windows BUILD:
# the same plan, the same steps and the same checks, with the functions that
# copy, start and address the programs defined again for the Windows build.
# What differs under Wine, and why:
# - The plan comes from the Windows build's own referencia_e2e.exe, offscreen
#   under Wine, in the style the Windows platform gives the programs
#   (windowsvista): it puts a spin box's arrows a pixel away from Fusion's and
#   shows a drop-down list of ten entries at most, scrolled, where Linux's
#   Fusion shows every entry.
# - There is no window manager: Wine draws the frame and the title bar inside
#   the X window ("Managed"=N, scripts/wine-ambiente.sh), so the client area's
#   origin, where the plan's coordinates start, is asked of Windows itself
#   (origem_janela.exe).
# - A program's folder holds what the deployment folder holds: the program,
#   its help file, Vexa800.dll, Qt's DLLs with the platforms/ and styles/
#   plug-ins, Qt's Portuguese translations and the compiler's runtime DLLs.
# - The paths the programs are given are Windows paths (Z: is the host's /).
# - Wine hands a Windows program no QT_ variable, only its WINEQT_ copy.
# - The stand-in reader's record has CR LF lines.
# - Leitura's window is laid out by its layouts, from the faces' metrics,
#   which GDI (on the screen) and FreeType (the offscreen reference) round
#   otherwise: its card picture is looked for up to 2 pixels away from the
#   planned place, and must be equal there (here it lies 1 pixel higher;
#   the place found is in leitura-comparacao.txt). Its window also starts maximized here, as the
#   programs ask (Wine is the window manager): its plan is made once the
#   window is on the screen, for the client size it has there. Quadrel's and
#   Probel's controls have fixed places: their plans need neither.
# - The desktop's program for the files Leitura writes is a file association
#   of the run's own prefix (.xlsx and .pdf), a command that notes the
#   Windows path ShellExecute hands it.
# - The screen starts before Wine's first program: the desktop process that
#   program starts serves every later one, on the display it found.
# The same as on Linux: the keys and the text typed, the Qt file dialogs
# (the programs use Qt's own), the close request (Wine turns
# WM_DELETE_WINDOW into WM_CLOSE) and the counters copied out of Probel
# (Wine hands its clipboard to X's CLIPBOARD selection).
# shellcheck disable=SC2034 # the variables set here are e2e.sh's
# shellcheck source-path=SCRIPTDIR source=wine-ambiente.sh
source "$RAIZ/scripts/wine-ambiente.sh"

BIBLIOTECA=Vexa800.dll
SUFIXO_CAPTURA=-wine
RAIO_LEITURA=2
# The programs' windows are maximized here and cover the screen: the pointer
# rests on the title bar Wine draws, where nothing shows a tooltip.
FORA=(640 8)
export WINEDEBUG=-all
# No Mono or Gecko prompt, and no menu entries or associations of the host's
# desktop made from the prefix.
export WINEDLLOVERRIDES="mscoree,mshtml=,winemenubuilder.exe=d"
# The offscreen reference's faces: the prefix's Fonts folder, where GDI finds
# the same files for the programs on the Windows platform.
export WINEQT_QPA_FONTDIR='C:\windows\Fonts'

nativo() { # a path of the host as a Windows path
  local p=$1
  [[ $p == /* ]] || p=$PWD/$p
  printf 'Z:%s' "${p//\//\\}"
}

gravado() { printf 'Z:%s' "$1"; } # an absolute path as Qt on Windows writes it down

# The QT_ variables of the environment handed over as Wine wants them.
copias_wineqt() {
  local nome
  for nome in $(compgen -e); do
    [[ $nome != QT_* ]] || export "WINE$nome=${!nome}"
  done
}

rodar() { # seconds at most, program of the build, arguments...
  local segundos=$1 programa=$2
  shift 2
  (
    copias_wineqt
    # The reference lays the windows out in the style the programs have here.
    [ "$programa" != referencia_e2e ] || export WINEQT_STYLE_OVERRIDE=windowsvista
    # lercartoes draws its report on the Windows platform, as at a site and
    # as Leitura draws it here, whatever the tests' platform (offscreen draws
    # with other faces, and the report's lines then break elsewhere).
    local plataforma=()
    [ "$programa" != lercartoes ] || plataforma=(WINEQT_QPA_PLATFORM=windows)
    exec timeout "$segundos" env "${plataforma[@]}" wine "$BIN/$programa.exe" "$@"
  )
}

copiar_programa() { # folder, program: with what the deployment folder holds for it
  cp "$BIN/$2.exe" "$BIN/$2.hlp" "$BIN"/*.dll "$1/" # Vexa800.dll among them
  cp -r "$BIN/platforms" "$BIN/styles" "$1/"
  rm -f "$1/platforms/qoffscreen.dll" "$1/Qt6Test.dll" # the tests' own
  mkdir -p "$1/translations"
  cp /usr/share/qt6/translations/qtbase_pt_BR.qm "$1/translations/"
}

lancar() { # folder, program, environment...: started there, in the background
  local pasta=$1 programa=$2 variavel
  shift 2
  for variavel in "$@"; do
    # shellcheck disable=SC2163 # the NAME=VALUE itself
    export "$variavel"
  done
  copias_wineqt
  export WINEQT_QPA_PLATFORM=windows # as a site starts it, whatever the tests' platform
  cd "$pasta" && exec wine "./$programa.exe"
}

origem_cliente() { # window id: JX JY, the top-left of its client area on the screen, JW JH its size
  local nome lugar
  nome=$(x xdotool getwindowname "$1")
  lugar=$(timeout 30 wine "$BIN/origem_janela.exe" "$nome" | tr -d '\r') ||
    falhar "no client area of \"$nome\" from origem_janela.exe"
  read -r JX JY JW JH <<<"$lugar"
}

ultima_chamada() { tail -n1 "$REGISTRO" | tr -d '\r'; }

DESKTOP_ENV=()
# Each file opened is noted in a file of its own, named by it: the two that
# Leitura opens at once would otherwise write into one file together, and
# Windows lets one writer in at a time.
preparar_desktop() {
  local pasta
  mkdir -p "$ARTEFATOS/leitura-abertos"
  pasta=$(nativo "$ARTEFATOS/leitura-abertos")
  printf '%s\r\n' '@echo off' "echo %~1>\"$pasta\\%~nx1.txt\"" >"$WINEPREFIX/drive_c/e2e-abertos.bat"
  printf '%s\r\n' 'REGEDIT4' '' \
    '[HKEY_CLASSES_ROOT\.xlsx]' '@="vexa800.e2e.resultado"' '' \
    '[HKEY_CLASSES_ROOT\.pdf]' '@="vexa800.e2e.resultado"' '' \
    '[HKEY_CLASSES_ROOT\vexa800.e2e.resultado\shell\open\command]' \
    '@="C:\\windows\\system32\\cmd.exe /c C:\\e2e-abertos.bat \"%1\""' \
    >"$WINEPREFIX/drive_c/e2e-abertos.reg"
  timeout 60 wine regedit /S 'C:\e2e-abertos.reg' >/dev/null 2>&1 ||
    falhar "the association that notes the files opened was not registered"
}
# In the order of their names (here the order Leitura opens them in).
abertos_notados() { cat "$ARTEFATOS/leitura-abertos"/*.txt 2>/dev/null | tr -d '\r'; }
abertos_esperados() {
  local arquivo
  for arquivo in "$@"; do printf '%s\n' "$(nativo "$arquivo")"; done
}

# The run's own prefix beside the build, made once; its wineserver lives for
# the run (encerrar_wine at its end).
preparar_wine() {
  local arquitetura=${ARQUITETURA_WINE32:-} programa
  if [ -z "$arquitetura" ]; then
    hospedeiro_roda_32bits || falhar "this host runs no 32-bit code: run it from scripts/windows.sh"
    arquitetura=win32
  fi
  for programa in Quadrel Probel Leitura lercartoes referencia_e2e origem_janela; do
    [ -e "$BIN/$programa.exe" ] || falhar "no $BIN/$programa.exe: build the whole Windows suite first"
  done
  export WINEPREFIX=$BUILD/wineprefix-e2e WINEARCH=$arquitetura
  (preparar_prefixo "$BUILD/wineprefix-e2e" "$arquitetura") \
    >"$ARTEFATOS/wineboot.log" 2>&1 || falhar "Wine does not start in $BUILD/wineprefix-e2e"
}
encerrar_wine() { [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true; }

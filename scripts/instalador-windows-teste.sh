#!/usr/bin/env bash
# The Windows installer tried under Wine, as a site uses it:
#   scripts/instalador-windows-teste.sh BUILD
# with WINEPREFIX a prepared prefix (scripts/wine-ambiente.sh) and DISPLAY an
# X screen. The installer runs silently (/S); the programs, the Start-menu
# entries and the uninstaller's entry must be there; the installed Quadrel,
# started from Program Files as its entry starts it (in its folder), on the
# Windows platform, saves a layout through its save dialog (real X keys)
# into its Config folder with no error box; the silent uninstaller then
# leaves nothing of the programs behind and keeps that layout.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
INSTALADOR=$(find "$BUILD" -maxdepth 1 -name 'Vexa800Programas-*-win32-instalar.exe' | head -n1)
PASTA=$BUILD/implantacao
ARTEFATOS=$BUILD/instalador-teste
rm -rf "$ARTEFATOS"
mkdir -p "$ARTEFATOS"

falhar() {
  echo "instalador: FAIL $*" >&2
  import -window root "$ARTEFATOS/falha.png" 2>/dev/null || true
  exit 1
}

# Waits up to $2 seconds for a window whose title matches $1.
esperar_janela() {
  local fim=$((SECONDS + $2))
  while [ $SECONDS -lt $fim ]; do
    xdotool search --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.2
  done
  return 1
}

# The titles of the windows on the screen, but Wine's input method ones.
janelas() {
  xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | grep -v '^Default IME$' || true
}

wine "$INSTALADOR" /S
# A 32-bit program's Program Files, whichever the prefix's kind.
PF_WINDOWS=$(wine cmd /c 'echo %ProgramFiles(x86)%' 2>/dev/null | tr -d '\r')
[[ $PF_WINDOWS != *'%'* ]] || PF_WINDOWS=$(wine cmd /c 'echo %ProgramFiles%' 2>/dev/null | tr -d '\r')
INSTALADO=$(winepath -u "$PF_WINDOWS\\Vexa800")
MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vexa800"
[ -d "$INSTALADO" ] || falhar "nothing in $INSTALADO"

# Every file of the deployment folder, and the uninstaller.
esperados=$( (cd "$PASTA" && find . -type f && echo ./Desinstalar.exe) | sort)
instalados=$( (cd "$INSTALADO" && find . -type f) | sort)
[ "$esperados" = "$instalados" ] ||
  falhar "installed files differ from the deployment folder: $(diff <(echo "$esperados") <(echo "$instalados") | head)"
for entrada in Quadrel Probel Leitura Desinstalar; do
  [ -s "$MENU/$entrada.lnk" ] || falhar "no Start-menu entry $entrada"
done
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexa800Programas' \
  /v UninstallString >/dev/null 2>&1 || falhar "no entry among the installed programs"
echo "instalador: installed silently into $PF_WINDOWS\\Vexa800 ($(wc -l <<<"$instalados") files), Start-menu entries made"

# The installed Quadrel, in its folder as its entry starts it.
(cd "$INSTALADO" && wine Quadrel.exe >"$ARTEFATOS/quadrel.log" 2>&1) &
esperar_janela '^Quadrel - Orvale$' 60 || falhar "the installed Quadrel shows no window"
sleep 1
import -window "$(xdotool search --name '^Quadrel - Orvale$' | head -n1)" "$ARTEFATOS/quadrel.png" || true
# A change (Unidirecional, Alt+U) and Salvar (Alt+S): the save dialog.
xdotool key --clearmodifiers alt+u
esperar_janela '^Quadrel - Orvale\*$' 20 || falhar "Alt+U changed nothing"
xdotool key --clearmodifiers alt+s
esperar_janela 'Salvar Arquivo de Configura' 30 || falhar "Alt+S opened no save dialog"
sleep 1
LAYOUT="$PF_WINDOWS\\Vexa800\\Config\\do-operador.cfg"
xdotool type --delay 20 "$LAYOUT"
xdotool key Return
esperar_janela '^Quadrel - Orvale - do-operador.cfg$' 30 || falhar "the layout was not saved: $(janelas | xargs)"
sleep 1
outras=$(janelas | grep -v '^Quadrel - Orvale - do-operador.cfg$' || true)
[ -z "$outras" ] || falhar "a box appeared: $outras"
SALVO=$INSTALADO/Config/do-operador.cfg
[ -s "$SALVO" ] || falhar "no file $SALVO"
head -c 8 "$SALVO" | od -c | grep -q 'U' || falhar "the saved layout is not Unidirecional"
echo "instalador: the installed Quadrel started from Program Files and saved $LAYOUT with no error box"
xdotool key --clearmodifiers alt+f
fim=$((SECONDS + 30))
while janelas | grep -q '^Quadrel'; do
  [ $SECONDS -lt $fim ] || falhar "Quadrel did not close"
  sleep 0.2
done

# The uninstaller copies itself away and runs from there: wait for its work.
wine "$INSTALADO/Desinstalar.exe" /S
fim=$((SECONDS + 60))
while [ -e "$INSTALADO/Desinstalar.exe" ] || [ -e "$INSTALADO/Quadrel.exe" ]; do
  [ $SECONDS -lt $fim ] || falhar "the uninstaller did not finish"
  sleep 0.5
done
sleep 2
ficou=$( (cd "$INSTALADO" && find . -mindepth 1) | sort | xargs)
[ "$ficou" = "./Config ./Config/do-operador.cfg" ] ||
  falhar "after uninstalling, the folder holds: $ficou (only the operator's layout should stay)"
[ ! -e "$MENU" ] || falhar "the Start-menu entries stayed"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexa800Programas' \
  >/dev/null 2>&1; then
  falhar "the entry among the installed programs stayed"
fi
echo "instalador: uninstalled silently; nothing of the programs left, the operator's layout kept"
rm -rf "$INSTALADO"

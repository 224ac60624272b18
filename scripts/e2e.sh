#!/usr/bin/env bash
# The two programs as an operator meets them. Each is copied with what it
# needs into a fresh folder, started from there on an Xvfb screen and driven
# with real X input events (xdotool).
#
# The steps below are the run's one description of what the operator does.
# build/bin/referencia_e2e performs them in the programs' own windows
# offscreen, session by session, and prints the plan: the X events that do
# the same on the screen (clicks at places it takes from the live widgets,
# keys, text) and where to wait (a dialog by its title, the keyboard focus,
# the program's end). This script replays that plan and keeps its own checks:
#
#   Quadrel: a three-group layout built with the group-count and last-line
#   arrows, a type chosen from the list, a group disabled, a name typed and
#   two cells masked in the mask mode, the type shown picked again (which
#   must keep the cells masked); saved through the real save dialog; closed
#   and started again, which reopens the file. The saved bytes and the card
#   picture on screen must equal the offscreen window's, and the file must say
#   what the steps mean. Then closed twice the way a title bar's close button
#   asks (a WM_DELETE_WINDOW message) with a change unsaved: answered No, it
#   ends and the file stays as it was; answered Yes, the layout is saved
#   through the save dialog, byte for byte as offscreen, before it ends.
#   Before that, the question escaped with Esc: the program goes on and the
#   file is untouched. Between them, an edit of each kind undone with Ctrl+Z
#   (and redone with Ctrl+Y and Ctrl+Shift+Z): the picture is the saved
#   card's again and "Fechar" asks nothing.
#   Probel: the stand-in reader with a small deck; send, start, read the whole
#   deck. The counters, copied out of the window through the clipboard, must
#   count the deck's cards and those with an error mark, and the last card on
#   screen must equal the offscreen window's, whose reading referencia_e2e
#   checks against MostraCartao of each card of the deck.
#   Probel again, the stand-in reader losing one card's data: that card counts
#   with error; the reader ends reading by itself, which the status says with
#   the count (checked offscreen) while "Sair" stays on: the session ends by it.
#   Leitura: the stand-in reader with the example's cards (docs/exemplo); a
#   new session, the deck read, two flagged cards reviewed (one set aside
#   with a reason, one corrected), graded with the example's key and class
#   list. The session file must equal lercartoes decodificar's rows of the
#   deck, the corrections file hold the two changes, the workbook equal
#   lercartoes corrigir's on the corrected answers, and the report corrigir's
#   pages (their text) followed by pages listing the two changes.
# lercartoes alone needs no window: its cases are in CTest
# (lercartoes/tests/casos).
#
# Usage: scripts/e2e.sh [--capturas FOLDER] [--windows BUILD]
#   --capturas: also put the windows' screenshots (quadrel.png, probel.png)
#   into FOLDER; scripts/capturas.sh uses it for the README.
#   --windows: the same plan and checks for the Windows build in BUILD (a
#   cross build of the whole suite, scripts/windows.sh): its programs, its
#   referencia_e2e.exe and its Vexa800.dll, from BUILD/bin, run under Wine
#   (scripts/e2e-wine.sh says what differs there and why); the screenshots
#   are then quadrel-wine.png and probel-wine.png.
# What was compared, the programs' output and a screenshot of any failure
# stay in build/e2e/ (BUILD/e2e-wine/ with --windows).
set -Eeuo pipefail
# shellcheck source-path=SCRIPTDIR source=dependencias.sh
source "$(dirname "$0")/dependencias.sh"
unset DISPLAY # the programs go to the run's own screen only

CAPTURAS='' WINDOWS='' SAIDA=build/e2e
while [ $# -gt 0 ]; do
  case $1 in
    --capturas) mkdir -p "$2" && CAPTURAS=$(cd "$2" && pwd) && shift 2 ;;
    --windows) WINDOWS=$(cd "$2" && pwd) && shift 2 ;;
    *) echo "usage: $0 [--capturas FOLDER] [--windows BUILD]" >&2; exit 2 ;;
  esac
done

# --- the steps -----------------------------------------------------------------

# referencia_e2e's source says what each step does; "conferir NAME" is this
# script's check conferir_NAME, run at that point with the window open.

# Quadrel, four sessions in one folder (each start reopens the last file
# saved). The layout: group 1 on lines 1-4 with two divisions of five, group 2
# on lines 5-7, a registration number, disabled; group 3 on lines 8-12, named;
# one cell masked in each of the enabled groups.
NOME="Questões"            # group 3's name
MASCARADAS=("2,4" "10,9")  # line,column of the cells masked by hand
SALVO=cartao-e2e           # typed into the save dialog, which adds ".cfg"
FECHADO=fechado-e2e        # the same, when closing with Yes
QUADREL_NOVO=(
  "grupos +2"
  "linha-final 1 +3"
  "tipo 1 3"
  "linha-final 2 +2"
  "tipo 2 1"
  "linha-final 3 +4"
  "habilitado 2 nao"
  "nome 3 $NOME"
  "mascara ${MASCARADAS[*]}"
  "tipo 1 3" # the type group 1 already shows: a re-pick, which keeps its hand mask
  "salvar $SALVO"
  "fechar"
)
QUADREL_REABERTO=("conferir reaberto" "fechar")
# Every kind of edit on the reopened layout, each undone with Ctrl+Z (two
# redone, with Ctrl+Y and Ctrl+Shift+Z, and undone again): back at the saved
# layout, unmarked, so "Fechar" ends without a question and the file stays.
QUADREL_DESFAZER=(
  "grupos -1" "desfazer" "refazer" "desfazer"
  "linha-final 1 -1" "desfazer"
  "tipo 3 5" "desfazer" "refazer-shift" "desfazer"
  "habilitado 1 nao" "desfazer"
  "nome 1 Prova" "desfazer"
  "digito 2 3" "desfazer"
  "serial 4" "desfazer"
  "leitura u" "desfazer"
  "mascara 3,5" "desfazer"
  "conferir desfeito"
  "fechar"
)
QUADREL_NAO=("grupos +1" "fechar-janela nao")
QUADREL_SIM=("grupos +1" "fechar-janela sim $FECHADO")
# The close question escaped: the program goes on, nothing saved; then No.
QUADREL_ESC=("grupos +1" "fechar-janela-esc" "conferir escapado" "fechar-janela nao")

# Probel, one session.
PROBEL_PASSOS=(
  "enviar" "conferir enviada"
  "iniciar" "conferir lida"
  "copiar lidos" "copiar erros"
  "conferir cartao"
  "sair"
)
# The deck read by the stand-in reader: cards of one to six lines, two of
# them with a cell read with error (X), the last one the largest.
CARTOES=(
  "010000000000001000000000"
  "0X0000000000XX0000000000"
  "111111111111"
  "100000000001010000000010001000000100000100001000000011110000X01010101010"
)

# Probel, a second session: the same deck, the data of card 3 (clean) lost by
# the reader. It counts with error; after the reader's end "encerrada" checks
# the status offscreen, and "Sair" must still end the program.
PROBEL_SEM_DADOS=3
PROBEL_SEM_DADOS_PASSOS=(
  "enviar" "conferir enviada"
  "iniciar" "conferir lida"
  "encerrada"
  "copiar lidos" "copiar erros"
  "sair"
)

instalar_dependencias xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick
# The window system's close request (pedir_fechamento below).
instalar_pacotes python3-xlib

# How the programs of the build are copied, started and given paths: here
# natively; under Wine scripts/e2e-wine.sh defines the same functions again.
BUILD=$RAIZ/build
BIBLIOTECA=libVexa800.so # the stand-in reader, beside the programs
SUFIXO_CAPTURA=''        # of the screenshots put into --capturas
RAIO_LEITURA=''          # how far Leitura's card may lie from the planned place
FORA=(1020 760)          # a point of the screen outside every window
rodar() { timeout "$1" "$BIN/$2" "${@:3}"; } # seconds at most, program of the build, arguments...
nativo() { printf '%s' "$1"; }    # a path as the programs take it
gravado() { printf '%s' "$1"; }   # an absolute path as the programs write it down
copiar_programa() { # folder, program: with what it needs beside it
  cp "$BIN/$2" "$BIN/$2.hlp" "$1/"
  [ "$2" = Quadrel ] || cp "$BIN/$BIBLIOTECA" "$1/"
}
lancar() { # folder, program, environment...: started there, in the background
  local pasta=$1 programa=$2
  shift 2
  # The library beside the program, as on the operator's machine.
  cd "$pasta" && exec env QT_QPA_PLATFORM=xcb LD_LIBRARY_PATH="$pasta" "$@" "./$programa"
}
origem_cliente() { # window id: JX JY, the top-left of its client area on the screen
  # shellcheck disable=SC2034 # all of them are set by the eval
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(x xdotool getwindowgeometry --shell "$1")"
  JX=$X JY=$Y
}
biblioteca_da_pasta() { # folder: the started program took the reader's library from it
  grep -q "$1/$BIBLIOTECA" "/proc/$PID/maps"
}
ultima_chamada() { tail -n1 "$REGISTRO"; } # the stand-in reader's last call
# The desktop's program for the files Leitura writes: a stand-in that notes
# them, found first on the PATH; abertos_esperados FILE... says how it notes them.
DESKTOP_ENV=()
preparar_desktop() {
  mkdir -p "$TMP/desktop"
  # shellcheck disable=SC2016 # the $1 is the stand-in's own
  printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$ARTEFATOS/leitura-abertos.txt" \
    >"$TMP/desktop/xdg-open"
  chmod +x "$TMP/desktop/xdg-open"
  DESKTOP_ENV=(PATH="$TMP/desktop:$PATH")
}
abertos_notados() { cat "$ARTEFATOS/leitura-abertos.txt" 2>/dev/null; }
abertos_esperados() { printf 'file://%s\n' "$@"; }
if [ -n "$WINDOWS" ]; then
  BUILD=$WINDOWS
  # shellcheck source-path=SCRIPTDIR source=e2e-wine.sh
  source "$RAIZ/scripts/e2e-wine.sh"
else
  compilar "$BUILD"
fi

BIN=$BUILD/bin
ARTEFATOS=$BUILD/e2e
# The Windows build's e2e/ is its CMake folder of referencia_e2e.exe: kept.
[ -z "$WINDOWS" ] || ARTEFATOS=$BUILD/e2e-wine
SAIDA=${ARTEFATOS#"$RAIZ"/} # as the messages name it
rm -rf "$ARTEFATOS"
mkdir -p "$ARTEFATOS"
TMP=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
PIDS=()
XVFB=
PASSO="preparation"
INICIO=$SECONDS

# --- running, failing, cleaning up ------------------------------------------

vivo() { # pid: still running (not a zombie)
  [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null)" != Z ]
}

terminar() { # pid: asked to end, then killed
  vivo "$1" || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do
    vivo "$1" || return 0
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
}

limpar() {
  local rc=$?
  set +e
  trap - ERR
  local pid
  for pid in "${PIDS[@]}"; do terminar "$pid"; done
  [ -z "$WINDOWS" ] || encerrar_wine
  [ -n "$XVFB" ] && terminar "$XVFB"
  rm -rf "$TMP"
  if [ "$rc" -eq 0 ]; then
    echo "e2e: passed in $((SECONDS - INICIO)) s"
  else
    echo "e2e: failed; what was compared is in $SAIDA/" >&2
  fi
  exit "$rc"
}
trap limpar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

falhar() {
  trap - ERR
  echo "e2e: FAILED at step \"$PASSO\": $*" >&2
  # Only the run itself takes the screen: a command substitution inherits
  # this trap (errtrace), and a search that finds no window yet fails there.
  if [ "$BASHPID" = "$$" ] && [ -n "${DISPLAY:-}" ] && timeout 10 import -window root "$ARTEFATOS/falha.png" 2>/dev/null; then
    echo "e2e: the screen at the failure: $SAIDA/falha.png" >&2
  fi
  exit 1
}
trap 'falhar "command failed (line $LINENO): $BASH_COMMAND"' ERR

passo() {
  PASSO=$1
  echo "e2e: $1"
}

# Repeats a check until it holds, for at most the given seconds.
esperar() { # seconds, what is awaited (for the message), command...
  local segundos=$1 oque=$2
  shift 2
  local limite=$((SECONDS + segundos))
  until "$@"; do
    [ "$SECONDS" -lt "$limite" ] || falhar "no $oque after $segundos s"
    sleep 0.2
  done
}

# --- the screen and the input events -----------------------------------------

x() { timeout 10 "$@"; } # no X client may hang the run

JANELA='' JX=0 JY=0 # the program's main window and its origin on the screen

achar_janela() { # pid, exact title: sets JANELA
  local id
  for id in $(x xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    if [ "$(x xdotool getwindowname "$id" 2>/dev/null)" = "$2" ]; then
      JANELA=$id
      return 0
    fi
  done
  return 1
}

# The open drop-down list: a window of its own of the size the plan gives
# (which tells it from a tooltip). Sets LISTA and its X Y.
achar_lista() { # pid, width, height
  local id
  for id in $(x xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(x xdotool getwindowgeometry --shell "$id")"
    if [ "$WIDTH" -eq "$2" ] && [ "$HEIGHT" -eq "$3" ]; then
      LISTA=$id
      return 0
    fi
  done
  return 1
}

# A program's main window: its title, or its title followed by " - " and the
# current file's name.
achar_janela_principal() { # pid, title: sets JANELA
  local id nome
  for id in $(x xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    nome=$(x xdotool getwindowname "$id" 2>/dev/null) || continue
    if [ "$nome" = "$2" ] || [[ $nome == "$2 - "* ]]; then
      JANELA=$id
      return 0
    fi
  done
  return 1
}

janela_fechada() { # window id
  ! x xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

usar_janela() { # window id: the plan's coordinates are its own from now on
  origem_cliente "$1"
  JANELA=$1
}

# There is no window manager to give the keyboard to a new window: the
# programs activate their windows themselves, and Qt its dialogs.
tem_foco() { [ "$(x xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }

# The pointer leaves the window after each click: resting on a control would
# bring up its tooltip, a window that could take the next click.
clicar_em() { # x y on the screen
  x xdotool mousemove "$1" "$2" click 1 mousemove "${FORA[@]}"
  sleep 0.1
}

teclas() { x xdotool key --delay 50 "$@"; }

# Text is given to xdotool in UTF-8, whatever the caller's locale; through
# its standard input, so that a text starting with "-" is no option.
digitar() { printf '%s' "$1" | x env LC_ALL=C.UTF-8 xdotool type --delay 50 --file -; }

# The window system's close request, the message a title bar's close button
# sends: Xvfb has no window manager, so it goes to the window straight from
# here (Debian 12's xdotool can only destroy a window, and wmctrl needs a
# window manager).
pedir_fechamento() { # window id
  x /usr/bin/python3 - "$1" <<'PY'
import sys
from Xlib import X, display
from Xlib.protocol import event

tela = display.Display()
janela = tela.create_resource_object("window", int(sys.argv[1]))
protocolos = tela.intern_atom("WM_PROTOCOLS")
apagar = tela.intern_atom("WM_DELETE_WINDOW")
if apagar not in (janela.get_wm_protocols() or []):
    sys.exit("the window takes no WM_DELETE_WINDOW")
pedido = event.ClientMessage(window=janela, client_type=protocolos,
                             data=(32, [apagar, X.CurrentTime, 0, 0, 0]))
janela.send_event(pedido, event_mask=X.NoEventMask)
tela.sync()
PY
}

# A field's text as the operator copies it: the clipboard holds a mark
# first, so that only a fresh copy is read.
MARCA="(nothing copied)"
area_mostra() { [ "$(x xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
area_mudou() { ! area_mostra "$MARCA"; }
marcar_area() {
  printf '%s' "$MARCA" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
  PIDS+=($!)
  esperar 10 "mark in the clipboard" area_mostra "$MARCA"
}

capturar_tela() { x import -window root "png24:$1"; }

# Compares the screen with an expected picture at a place of the window.
tela_confere() { # expected.png x y name
  local rc=0
  capturar_tela "$ARTEFATOS/$4-tela.png"
  rodar 60 referencia_e2e comparar "$(nativo "$1")" "$(nativo "$ARTEFATOS/$4-tela.png")" \
    $((JX + $2)) $((JY + $3)) "$(nativo "$ARTEFATOS/$4-diferencas.png")" ${RAIO_TELA:+"$RAIO_TELA"} \
    >"$ARTEFATOS/$4-comparacao.txt" || rc=$?
  [ "$rc" -le 1 ] || falhar "comparing the screen: $(cat "$ARTEFATOS/$4-comparacao.txt")"
  [ "$rc" -eq 0 ]
}

esperar_tela() { # expected.png x y name what
  [ -n "$3" ] || falhar "the offscreen window had no card drawn for $5"
  local limite=$((SECONDS + 15))
  until tela_confere "$1" "$2" "$3" "$4"; do
    [ "$SECONDS" -lt "$limite" ] ||
      falhar "$5 on screen differs from the offscreen window's:" \
        "$(cat "$ARTEFATOS/$4-comparacao.txt")" \
        "($SAIDA/$4-tela.png, $SAIDA/$4-diferencas.png, expected $1)"
    sleep 0.3
  done
}

guardar_janela() { # name: a screenshot of the window, also for the README
  x import -window "$JANELA" "png24:$ARTEFATOS/$1-janela.png"
  if [ -n "$CAPTURAS" ]; then cp "$ARTEFATOS/$1-janela.png" "$CAPTURAS/$1$SUFIXO_CAPTURA.png"; fi
}

iniciar() { # folder, program, environment...: sets PID and PROGRAMA
  local pasta=$1 programa=$2
  PROGRAMA=$programa
  shift 2
  lancar "$pasta" "$programa" "$@" >>"$ARTEFATOS/$programa.log" 2>&1 &
  PID=$!
  PIDS+=("$PID")
  esperar 20 "window of $programa" achar_janela_principal "$PID" "$programa - Orvale"
  usar_janela "$JANELA"
  esperar 10 "keyboard focus in the window of $programa" tem_foco "$JANELA"
}

terminou() { ! vivo "$1"; }

esperar_fim() { # pid, program: it must end by itself, without error
  local rc=0
  esperar 15 "end of $2 (a question left open?)" terminou "$1"
  wait "$1" || rc=$?
  [ "$rc" -eq 0 ] || falhar "$2 ended with exit status $rc (see $SAIDA/$2.log)"
}

# --- the plan ------------------------------------------------------------------

# One offscreen session: referencia_e2e performs the steps and prints the
# plan into build/e2e/NAME-plano.txt. Run in the background, it leaves the
# reason of a failure in build/e2e/planos-falha.txt.
planejar() { # name, arguments of referencia_e2e...
  local nome=$1
  shift
  rodar 120 referencia_e2e "$@" >"$ARTEFATOS/$nome-plano.txt" \
    2>"$ARTEFATOS/$nome-referencia.log" && return 0
  echo "the offscreen session $nome:" \
    "$(grep '^referencia_e2e' "$ARTEFATOS/$nome-referencia.log" || true)" \
    "($SAIDA/$nome-referencia.log, the plan so far in $SAIDA/$nome-plano.txt)" \
    >"$ARTEFATOS/planos-falha.txt"
  return 1
}

# Replays a plan on the program started last (PROGRAMA, PID, its window
# JANELA at JX JY). The plan's lines are listed in referencia_e2e's source.
declare -A COPIADO=() # the texts copied out of the window, by name
executar_plano() { # name (for the messages), plan file, folder of the offscreen pictures
  local nome=$1 principal=$JANELA dialogo='' linha verbo resto a b c d
  local -a plano teclado
  mapfile -t plano < <(tr -d '\r' <"$2") # a Windows program's lines end in CR LF
  for linha in "${plano[@]}"; do
    verbo=${linha%% *}
    resto=${linha#"$verbo"}
    resto=${resto# }
    case $verbo in
      passo) passo "$nome: $resto" ;;
      clicar)
        read -r a b <<<"$resto"
        clicar_em $((JX + a)) $((JY + b))
        ;;
      lista)
        read -r a b c d <<<"$resto"
        esperar 10 "drop-down list of $c x $d" achar_lista "$PID" "$c" "$d"
        clicar_em $((X + a)) $((Y + b))
        esperar 10 "closing of the drop-down list" janela_fechada "$LISTA"
        ;;
      teclas)
        read -ra teclado <<<"$resto"
        teclas "${teclado[@]}"
        ;;
      digitar) digitar "$resto" ;;
      janela)
        esperar 15 "window \"$resto\"" achar_janela "$PID" "$resto"
        dialogo=$JANELA
        JANELA=$principal
        esperar 10 "keyboard focus in \"$resto\"" tem_foco "$dialogo"
        ;;
      fechada) esperar 15 "closing of the dialog" janela_fechada "$dialogo" ;;
      pedir-fechamento) pedir_fechamento "$principal" ;;
      marcar-area) marcar_area ;;
      copiado)
        read -r a b <<<"$resto"
        esperar 10 "copied text" area_mudou
        COPIADO[$a]=$(x xclip -o -selection clipboard)
        [ "${COPIADO[$a]}" = "$b" ] ||
          falhar "the copied $a is \"${COPIADO[$a]}\", offscreen \"$b\""
        ;;
      conferir)
        read -r a b c _ <<<"$resto"
        declare -F "conferir_$a" >/dev/null || falhar "the script has no check conferir_$a"
        "conferir_$a" "$3/$a.png" "$b" "$c"
        ;;
      fim) esperar_fim "$PID" "$PROGRAMA" ;;
      *) falhar "a plan line this script does not know: \"$linha\"" ;;
    esac
  done
}

# The run's own X screen, with a Portuguese keyboard.
iniciar_tela() {
  passo "starting Xvfb"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$TMP/tela" \
    >"$ARTEFATOS/xvfb.log" 2>&1 &
  XVFB=$!
  esperar 15 "display from Xvfb ($SAIDA/xvfb.log)" test -s "$TMP/tela"
  DISPLAY=":$(tr -dc 0-9 <"$TMP/tela")"
  export DISPLAY
  unset XAUTHORITY
  mkdir -m 700 "$TMP/xdg"
  export XDG_RUNTIME_DIR=$TMP/xdg
  # A Portuguese keyboard: the accented letters on keys of their own, so that
  # typing them never remaps a key while a program reads the keyboard.
  mapfile -t LIVRES < <(x xmodmap -pke | awk '$1 == "keycode" && NF == 3 && $2 > 8 {print $2}')
  LETRAS=(ccedilla atilde otilde aacute eacute iacute oacute uacute acircumflex ecircumflex ocircumflex agrave)
  [ ${#LIVRES[@]} -gt ${#LETRAS[@]} ] || falhar "the screen's keyboard has no free keys"
  for i in "${!LETRAS[@]}"; do
    x xmodmap -e "keycode ${LIVRES[$i]} = ${LETRAS[$i]} ${LETRAS[$i]^}"
  done
}
# --- the offscreen sessions ---------------------------------------------------

if [ -n "$WINDOWS" ]; then
  # Under Wine the screen comes first: the desktop process that Wine's first
  # program starts serves every later one, on the display it found then.
  iniciar_tela
  passo "the Wine prefix"
  preparar_wine
fi

passo "fresh folders for the programs"
QUADREL=$TMP/quadrel
mkdir -p "$QUADREL/Config"
copiar_programa "$QUADREL" Quadrel
PROBEL=$TMP/probel
mkdir -p "$PROBEL"
copiar_programa "$PROBEL" Probel
BARALHO=$TMP/cartoes.txt
printf '%s\r\n' "${CARTOES[@]}" >"$BARALHO"
cp "$BARALHO" "$ARTEFATOS/cartoes.txt"
# The offscreen sessions' own folders, where their files and pictures stay;
# the configurator's sessions follow one another there as on the screen.
REF_QUADREL=$ARTEFATOS/quadrel-referencia
REF_PROBEL=$ARTEFATOS/probel-referencia
mkdir -p "$REF_PROBEL"
REF_PROBEL_SEM_DADOS=$ARTEFATOS/probel-sem-dados-referencia
mkdir -p "$REF_PROBEL_SEM_DADOS"

passo "the offscreen sessions (referencia_e2e), while the screen starts"
(
  trap - ERR EXIT INT TERM
  ref_quadrel=$(nativo "$REF_QUADREL")
  planejar quadrel-novo quadrel "$ref_quadrel" "${QUADREL_NOVO[@]}" &&
    planejar quadrel-reaberto quadrel "$ref_quadrel" "${QUADREL_REABERTO[@]}" &&
    planejar quadrel-desfazer quadrel "$ref_quadrel" "${QUADREL_DESFAZER[@]}" &&
    planejar quadrel-nao quadrel "$ref_quadrel" "${QUADREL_NAO[@]}" &&
    planejar quadrel-esc quadrel "$ref_quadrel" "${QUADREL_ESC[@]}" &&
    planejar quadrel-sim quadrel "$ref_quadrel" "${QUADREL_SIM[@]}" &&
    planejar probel probel "$(nativo "$REF_PROBEL")" "$(nativo "$BARALHO")" "${PROBEL_PASSOS[@]}" &&
    VEXA800_FALHA_RECEBE=$PROBEL_SEM_DADOS planejar probel-sem-dados probel \
      "$(nativo "$REF_PROBEL_SEM_DADOS")" "$(nativo "$BARALHO")" "${PROBEL_SEM_DADOS_PASSOS[@]}"
) &
PLANOS=$!
PIDS+=("$PLANOS")

# --- the screen --------------------------------------------------------------

[ -n "$WINDOWS" ] || iniciar_tela

# --- Quadrel -----------------------------------------------------------------

passo "the plans of the offscreen sessions"
wait "$PLANOS" ||
  falhar "$(cat "$ARTEFATOS/planos-falha.txt" 2>/dev/null || echo "referencia_e2e did not run")"

quadrel_sessao() { # name of the session planned
  local nome=$1
  passo "$nome: starting Quadrel"
  iniciar "$QUADREL" Quadrel
  executar_plano "$nome" "$ARTEFATOS/$nome-plano.txt" "$REF_QUADREL"
}

# The file the real dialog saved against the offscreen one's.
conferir_arquivo() { # name typed in the dialog
  local real=$QUADREL/Config/$1.cfg ref=$REF_QUADREL/Config/$1.cfg
  [ -s "$real" ] || falhar "no $real: the save dialog did not start in Config or did not add .cfg"
  cp "$real" "$ARTEFATOS/$1-salvo.cfg"
  cmp -s "$real" "$ref" ||
    falhar "the saved file differs from the offscreen window's:" \
      "$(cmp "$real" "$ref" 2>&1 | head -n1 || true)" \
      "($SAIDA/$1-salvo.cfg against $SAIDA/quadrel-referencia/Config/$1.cfg)"
  [ "$(cat "$QUADREL/Cfg.inf")" = "$(gravado "$real")" ] ||
    falhar "the last-file record holds \"$(cat "$QUADREL/Cfg.inf")\", not $(gravado "$real")"
}

conferir_reaberto() { # expected.png x y
  esperar_tela "$1" "$2" "$3" quadrel "the reopened card picture"
  guardar_janela quadrel
}

quadrel_sessao quadrel-novo
passo "Quadrel: the saved file"
conferir_arquivo "$SALVO"
# What the steps mean, read in the file itself (one value per CR LF line).
mapfile -t LINHAS < <(tr -d '\r' <"$QUADREL/Config/$SALVO.cfg")
[ "${LINHAS[3]}" = 3 ] || falhar "the file holds ${LINHAS[3]} groups, not 3"
[ "${LINHAS[5 + 3]}" = 3 ] || falhar "group 1 has type ${LINHAS[5 + 3]}, not 3"
[ "${LINHAS[10 + 4]}" = 0 ] || falhar "group 2 is not disabled in the file"
[ "${LINHAS[15]}" = "$(printf '%s' "$NOME" | iconv -f UTF-8 -t CP1252)" ] ||
  falhar "group 3's name in the file is not \"$NOME\" in Windows-1252"
# The cells masked by hand survive the re-pick of their group's type.
for celula in "${MASCARADAS[@]}"; do
  IFS=, read -r r c <<<"$celula"
  [ "${LINHAS[5 + 15 + 12 * (r - 1) + c - 1]}" = 1 ] ||
    falhar "cell $celula is not masked in the file"
done

quadrel_sessao quadrel-reaberto

conferir_desfeito() { # expected.png x y
  esperar_tela "$1" "$2" "$3" quadrel "the card picture with every edit undone"
}
quadrel_sessao quadrel-desfazer
passo "Quadrel: every edit undone kept the file"
conferir_arquivo "$SALVO"

quadrel_sessao quadrel-nao
passo "Quadrel: answering No kept the file"
conferir_arquivo "$SALVO"

# Escaping the close question keeps the program running and the file as it was.
conferir_escapado() {
  vivo "$PID" || falhar "Quadrel ended although its close question was escaped"
  conferir_arquivo "$SALVO"
}
quadrel_sessao quadrel-esc
passo "Quadrel: the escaped question and No kept the file"
conferir_arquivo "$SALVO"

quadrel_sessao quadrel-sim
passo "Quadrel: answering Yes saved the file"
conferir_arquivo "$FECHADO"

# --- Probel ------------------------------------------------------------------

REGISTRO=$ARTEFATOS/vexa800.log

chamadas() { grep -c "^$1" "$REGISTRO" 2>/dev/null || true; }
enviada() { [ "$(chamadas Envia_Configuracao)" -gt 0 ]; }
# Reading ended: the reader's last wait returned without a card.
leitura_terminada() { [ "$(chamadas Le_Cartao)" -gt ${#CARTOES[@]} ]; }

conferir_enviada() { esperar 15 "configuration sent to the reader" enviada; }
conferir_lida() { esperar 30 "end of reading ($SAIDA/vexa800.log)" leitura_terminada; }
conferir_cartao() { # expected.png x y
  esperar_tela "$1" "$2" "$3" probel "the last card read"
  guardar_janela probel
}

passo "probel: starting Probel"
# The library beside the program, as on the operator's machine.
iniciar "$PROBEL" Probel VEXA800_CARTOES="$(nativo "$BARALHO")" \
  VEXA800_INTERVALO_MS=150 VEXA800_REGISTRO="$(nativo "$REGISTRO")"
biblioteca_da_pasta "$PROBEL" || falhar "Probel did not load the driver library from its own folder"
executar_plano probel "$ARTEFATOS/probel-plano.txt" "$REF_PROBEL"

passo "Probel: the counters against the deck"
ERROS=$(printf '%s\n' "${CARTOES[@]}" | grep -c X || true)
[ "${COPIADO[lidos]-}" = ${#CARTOES[@]} ] ||
  falhar "cards read shows \"${COPIADO[lidos]-}\", the deck has ${#CARTOES[@]}"
[ "${COPIADO[erros]-}" = "$ERROS" ] ||
  falhar "cards with error shows \"${COPIADO[erros]-}\", the deck has $ERROS"
[ "$(ultima_chamada)" = Finaliza ] || falhar "Probel left without closing the port"

# --- Probel: a card without data, the reader ending by itself ----------------

passo "probel-sem-dados: starting Probel"
REGISTRO=$ARTEFATOS/vexa800-sem-dados.log # the checks above read this record now
iniciar "$PROBEL" Probel VEXA800_CARTOES="$(nativo "$BARALHO")" VEXA800_INTERVALO_MS=150 \
  VEXA800_REGISTRO="$(nativo "$REGISTRO")" VEXA800_FALHA_RECEBE="$PROBEL_SEM_DADOS"
executar_plano probel-sem-dados "$ARTEFATOS/probel-sem-dados-plano.txt" "$REF_PROBEL_SEM_DADOS"

passo "Probel: the card without data counted with error"
[[ ${CARTOES[PROBEL_SEM_DADOS - 1]} != *X* ]] || falhar "the card chosen to lose its data has an error mark"
[ "${COPIADO[lidos]-}" = ${#CARTOES[@]} ] ||
  falhar "cards read shows \"${COPIADO[lidos]-}\", the deck has ${#CARTOES[@]}"
[ "${COPIADO[erros]-}" = $((ERROS + 1)) ] ||
  falhar "cards with error shows \"${COPIADO[erros]-}\", not the deck's $ERROS and the card without data"
[ "$(chamadas Recebe_Cartao)" = ${#CARTOES[@]} ] || falhar "not every card was asked for its data"
[ "$(ultima_chamada)" = Finaliza ] || falhar "Probel left without closing the port"

# --- Leitura -----------------------------------------------------------------
# The reading window with the stand-in reader and the example's cards
# (docs/exemplo): a new session of the example layout, the deck read to its
# end; the first card to review (F3 after the last card read, which wraps to
# card 1) set aside with a reason; card 8, chosen in the list with the keys,
# its flagged item corrected; the corrections saved; the example's key
# (decoded by lercartoes) and class list chosen in their dialogs, "Errada"
# typed, "Aprovação" ticked, "Corrigir notas". Then the bytes: the session
# file is what "lercartoes decodificar" makes of the deck; the corrections
# file holds the two changes as made offscreen, with the time they were made;
# the workbook and the report are what "lercartoes corrigir" makes of the
# session's rows with the correction applied and card 1 left out (a file this
# script builds itself), compared as the window's tests compare them: the
# workbook's parts but its time stamp, the report's bytes but its date, both
# programs under one Qt hash seed (the report's fonts come in its order).
LEITURA_DESCARTADO=1 LEITURA_MOTIVO="cartão rasurado"
LEITURA_CORRIGIDO=8 LEITURA_VALOR=C
LEITURA_SESSAO=turma-a # the class list is turma.csv
LEITURA_PASSOS=(
  "nova prova.cfg $LEITURA_SESSAO.csv"
  "enviar" "iniciar" "conferir sessao_lida"
  "proximo" "descartar $LEITURA_MOTIVO"
  "cartao $LEITURA_CORRIGIDO" "corrigir $LEITURA_VALOR"
  "salvar" "conferir cartao_corrigido"
  "gabarito gabarito.csv" "turma turma.csv" "errada -0.25" "aprovacao"
  "notas notas.xlsx relatorio.pdf" "conferir notas_abertas"
  "sair"
)

leitura() {
  local exemplo=$RAIZ/docs/exemplo pasta=$TMP/leitura ref=$ARTEFATOS/leitura-referencia
  local baralho=$exemplo/cartoes.txt pasta_
  passo "leitura: the example's files and the offscreen session"
  for pasta_ in "$pasta" "$ref"; do
    mkdir -p "$pasta_"
    cp "$exemplo/prova.cfg" "$exemplo/turma.csv" "$pasta_/"
    rodar 60 lercartoes decodificar "$(nativo "$exemplo/prova.cfg")" "$(nativo "$exemplo/gabarito.txt")" \
      --separador ';' --saida "$(nativo "$pasta_/gabarito.csv")" 2>/dev/null ||
      falhar "the example key did not decode"
  done
  copiar_programa "$pasta" Leitura
  preparar_desktop
  # Under Wine its layouts place the card by faces that GDI draws and the
  # offscreen reference has from FreeType: the picture may lie a pixel away.
  local RAIO_TELA=$RAIO_LEITURA
  planejar_leitura() {
    QT_HASH_SEED=0 planejar leitura leitura "$(nativo "$ref")" "$(nativo "$baralho")" \
      "${LEITURA_PASSOS[@]}" ||
      falhar "$(cat "$ARTEFATOS/planos-falha.txt")"
  }
  # Under Wine the window starts maximized (Wine is the window manager there)
  # and its layouts place the controls by its size: the offscreen window is
  # given the size of the one on the screen, once that one is there.
  [ -n "$WINDOWS" ] || planejar_leitura

  REGISTRO=$ARTEFATOS/vexa800-leitura.log
  local cartoes
  cartoes=$(grep -c . "$baralho")
  leitura_lida() { [ "$(chamadas Le_Cartao)" -gt "$cartoes" ]; }
  conferir_sessao_lida() { esperar 30 "end of reading ($SAIDA/vexa800-leitura.log)" leitura_lida; }
  conferir_cartao_corrigido() {
    esperar_tela "$1" "$2" "$3" leitura "card $LEITURA_CORRIGIDO corrected, its cells outlined"
    x import -window "$JANELA" "png24:$ARTEFATOS/leitura-janela.png"
  }
  leitura_abertos() { [ "$(abertos_notados | grep -c .)" = 2 ]; }
  conferir_notas_abertas() { esperar 15 "the workbook and the report opened" leitura_abertos; }

  passo "leitura: starting Leitura"
  iniciar "$pasta" Leitura "${DESKTOP_ENV[@]}" QT_HASH_SEED=0 VEXA800_CARTOES="$(nativo "$baralho")" \
    VEXA800_INTERVALO_MS=40 VEXA800_REGISTRO="$(nativo "$REGISTRO")"
  [ -z "$WINDOWS" ] || E2E_TAMANHO_JANELA="$JW $JH" planejar_leitura
  executar_plano leitura "$ARTEFATOS/leitura-plano.txt" "$ref"
  [ "$(ultima_chamada)" = Finaliza ] || falhar "Leitura left without closing the port"

  passo "Leitura: the session file against lercartoes decodificar"
  local sessao=$pasta/$LEITURA_SESSAO.csv
  cp "$sessao" "$pasta/$LEITURA_SESSAO".c*.csv "$ARTEFATOS/"
  rodar 60 lercartoes decodificar "$(nativo "$exemplo/prova.cfg")" "$(nativo "$baralho")" --separador ';' \
    >"$ARTEFATOS/leitura-decodificar.csv" 2>/dev/null || falhar "decodificar failed"
  cmp "$sessao" "$ARTEFATOS/leitura-decodificar.csv" >&2 ||
    falhar "the session file differs from decodificar's rows ($SAIDA/$LEITURA_SESSAO.csv," \
      "$SAIDA/leitura-decodificar.csv)"

  passo "Leitura: the corrections file"
  local correcoes=$pasta/$LEITURA_SESSAO.correcoes.csv
  local -a LINHAS REF_LINHAS
  mapfile -t LINHAS < <(tr -d '\r' <"$correcoes")
  mapfile -t REF_LINHAS < <(tr -d '\r' <"$ref/$LEITURA_SESSAO.correcoes.csv")
  [ ${#LINHAS[@]} = 3 ] || falhar "the corrections file holds ${#LINHAS[@]} lines, not 3"
  [ "${LINHAS[0]}" = "cartao;item;lido;novo;quando" ] || falhar "its header reads \"${LINHAS[0]}\""
  local quando='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}'
  [[ ${LINHAS[1]} =~ ^$LEITURA_DESCARTADO\;cartao\;\;"descartar: $LEITURA_MOTIVO"\;$quando$ ]] ||
    falhar "line 2 is not card $LEITURA_DESCARTADO set aside: \"${LINHAS[1]}\""
  [[ ${LINHAS[2]} =~ ^$LEITURA_CORRIGIDO\;[^\;]+\;[^\;]*\;$LEITURA_VALOR\;$quando$ ]] ||
    falhar "line 3 is not card $LEITURA_CORRIGIDO corrected to $LEITURA_VALOR: \"${LINHAS[2]}\""
  local i
  for i in 1 2; do
    [ "${LINHAS[i]%;*}" = "${REF_LINHAS[i]%;*}" ] ||
      falhar "line $((i + 1)) is \"${LINHAS[i]}\", offscreen \"${REF_LINHAS[i]}\""
  done

  passo "Leitura: the workbook and the report against lercartoes corrigir"
  # The corrected answers: decodificar's rows, the corrected item of card 8
  # as typed (its read value checked against the row), card 1 left out.
  local erros
  erros=$(/usr/bin/python3 - "$ARTEFATOS/leitura-decodificar.csv" "${LINHAS[2]}" \
    "$LEITURA_DESCARTADO" "$ARTEFATOS/leitura-corrigidas.csv" 2>&1 <<'PY'
import sys

linhas = open(sys.argv[1], "rb").read().decode("utf-8").split("\r\n")
assert linhas[-1] == "", "no CR LF at the end"
cartao, item, lido, novo, _ = sys.argv[2].split(";")
cabecalho = linhas[0].split(";")
coluna = cabecalho.index(item)
saida = [linhas[0]]
for linha in linhas[1:-1]:
    campos = linha.split(";")
    if campos[0] == sys.argv[3]:
        continue
    if campos[0] == cartao:
        assert campos[coluna] == lido, (campos[coluna], lido)
        campos[coluna] = novo
    saida.append(";".join(campos))
assert len(saida) == len(linhas) - 2, "the card set aside is not in the session"
open(sys.argv[4], "wb").write("\r\n".join(saida + [""]).encode("utf-8"))
PY
) || falhar "the corrected answers could not be made from the session: $erros"
  cmp "$pasta/$LEITURA_SESSAO.corrigidas.csv" "$ARTEFATOS/leitura-corrigidas.csv" >&2 ||
    falhar "the corrected answers the grading left differ from the script's" \
      "($SAIDA/$LEITURA_SESSAO.corrigidas.csv, $SAIDA/leitura-corrigidas.csv)"
  [ "$(abertos_notados)" = "$(abertos_esperados "$pasta/notas.xlsx" "$pasta/relatorio.pdf")" ] ||
    falhar "the desktop was asked to open: $(abertos_notados)"
  cp "$pasta/notas.xlsx" "$ARTEFATOS/leitura-notas.xlsx"
  cp "$pasta/relatorio.pdf" "$ARTEFATOS/leitura-relatorio.pdf"
  erros=$(QT_HASH_SEED=0 rodar 60 lercartoes corrigir "$(nativo "$ARTEFATOS/leitura-corrigidas.csv")" \
    --gabarito "$(nativo "$pasta/gabarito.csv")" --versao Versão:1 --turma "$(nativo "$pasta/turma.csv")" \
    --errada -0.25 --aprovacao 6 --saida "$(nativo "$ARTEFATOS/leitura-corrigir.xlsx")" \
    --relatorio "$(nativo "$ARTEFATOS/leitura-corrigir.pdf")" 2>&1) || falhar "corrigir failed: $erros"
  # The report: corrigir's pages, their text page by page (the bytes differ
  # from the page count on), then the review's pages, which list the
  # correction and the card set aside of the corrections file.
  erros=$(/usr/bin/python3 - "$ARTEFATOS/leitura-notas.xlsx" "$ARTEFATOS/leitura-corrigir.xlsx" \
    "$ARTEFATOS/leitura-relatorio.pdf" "$ARTEFATOS/leitura-corrigir.pdf" \
    "${LINHAS[2]}" "${LINHAS[1]}" 2>&1 <<'PY'
import datetime
import re
import subprocess
import sys
import zipfile

janela, corrigir = (zipfile.ZipFile(n) for n in sys.argv[1:3])
assert janela.namelist() == corrigir.namelist(), (janela.namelist(), corrigir.namelist())
assert "xl/worksheets/sheet1.xml" in janela.namelist(), janela.namelist()
for parte in janela.namelist():
    if parte != "docProps/core.xml":  # the time it was made
        assert janela.read(parte) == corrigir.read(parte), "workbook part " + parte
def paginas(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def texto(pdf, pagina):
    return subprocess.run(["pdftotext", "-f", str(pagina), "-l", str(pagina), "-layout", pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


nosso, deles = sys.argv[3:5]
n = paginas(deles)
assert paginas(nosso) == n + 2, (paginas(nosso), n)
for k in range(1, n + 1):
    assert texto(nosso, k) == texto(deles, k), "the report's page %d" % k


def quando(iso):
    return datetime.datetime.fromisoformat(iso).strftime("%d/%m/%Y %H:%M:%S")


cartao, item, lido, novo, hora = sys.argv[5].split(";")
correcoes = texto(nosso, n + 1)
assert "Correções: página 1 de 2" in correcoes, correcoes
campos = r"\s+".join(re.escape(c) for c in (item, lido, novo, quando(hora)))
assert re.search(r"\b%s\s+(\d+\s+)?%s" % (cartao, campos), correcoes), correcoes
cartao, _, _, motivo, hora = sys.argv[6].split(";")
motivo = motivo[len("descartar: "):]
descartes = texto(nosso, n + 2)
assert "Correções: página 2 de 2" in descartes, descartes
campos = r"\s+".join(re.escape(c) for c in (motivo, quando(hora)))
assert re.search(r"\b%s\s+(\d+\s+)?%s" % (cartao, campos), descartes), descartes
PY
) || falhar "the grading differs from corrigir's ($SAIDA/leitura-notas.xlsx," \
    "leitura-corrigir.xlsx, leitura-relatorio.pdf, leitura-corrigir.pdf): $erros"
}
leitura

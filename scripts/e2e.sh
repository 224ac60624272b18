#!/usr/bin/env bash
# The two programs as an operator meets them. Each is copied with what it
# needs into a fresh folder, started from there on an Xvfb screen and driven
# with real X input events (xdotool) at its controls' fixed places.
#
#   Quadrel: a three-group layout built with the group-count and last-line
#   arrows, a type chosen from the list, a group disabled, a name typed and
#   two cells masked in the mask mode, the type shown picked again (which
#   must keep the cells masked); saved through the real save dialog;
#   closed and started again, which reopens the file. The saved bytes and the
#   card picture on screen must equal what the configurator's own code makes
#   of the same steps (build/bin/referencia_e2e, offscreen).
#   Then closed twice the way a title bar's close button asks (a
#   WM_DELETE_WINDOW message) with a change unsaved: answered No, it ends and
#   the file stays as it was; answered Yes, the layout is saved through the
#   save dialog, as the configurator's own code saves it, before it ends.
#   Probel: the stand-in reader with a small deck; send, start, read the whole
#   deck. The counters, copied out of the window through the clipboard, and the
#   last card on screen must equal what MostraCartao makes of the deck.
#
# Usage: scripts/e2e.sh [--capturas FOLDER]
#   --capturas: also put the windows' screenshots (quadrel.png, probel.png)
#   into FOLDER; scripts/capturas.sh uses it for the README.
# What was compared, the programs' output and a screenshot of any failure
# stay in build/e2e/.
set -Eeuo pipefail
source "$(dirname "$0")/dependencias.sh"
unset DISPLAY # the programs go to the run's own screen only

CAPTURAS=
while [ $# -gt 0 ]; do
  case $1 in
    --capturas) mkdir -p "$2" && CAPTURAS=$(cd "$2" && pwd) && shift 2 ;;
    *) echo "usage: $0 [--capturas FOLDER]" >&2; exit 2 ;;
  esac
done

# The layout, as steps that both the real clicks below and referencia_e2e
# perform (its source lists what each step means). With these: group 1 on
# lines 1-4 with two divisions of five, group 2 on lines 5-7, a registration
# number, disabled; group 3 on lines 8-12, named; one cell masked in each of
# the enabled groups.
NOME="Questões"              # group 3's name
MASCARADAS=("2,4" "10,9")    # line,column of the cells masked by hand
PASSOS=(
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
)
TIPOS_NA_LISTA=11 # entries of the group-type list

# The deck read by the stand-in reader: cards of one to six lines, two of
# them with a cell read with error, the last one the largest.
CARTOES=(
  "010000000000001000000000"
  "0X0000000000XX0000000000"
  "111111111111"
  "100000000001010000000010001000000100000100001000000011110000X01010101010"
)

instalar_dependencias xvfb xdotool xclip x11-utils x11-xserver-utils imagemagick
# The window system's close request (quadrel_fechar_pela_janela below).
instalar_pacotes python3-xlib
compilar "$RAIZ/build"

BIN=$RAIZ/build/bin
ARTEFATOS=$RAIZ/build/e2e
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
  [ -n "$XVFB" ] && terminar "$XVFB"
  rm -rf "$TMP"
  if [ "$rc" -eq 0 ]; then
    echo "e2e: passed in $((SECONDS - INICIO)) s"
  else
    echo "e2e: failed; what was compared is in build/e2e/" >&2
  fi
  exit "$rc"
}
trap limpar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

falhar() {
  trap - ERR
  echo "e2e: FAILED at step \"$PASSO\": $*" >&2
  if [ -n "${DISPLAY:-}" ] && timeout 10 import -window root "$ARTEFATOS/falha.png" 2>/dev/null; then
    echo "e2e: the screen at the failure: build/e2e/falha.png" >&2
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

FORA=(1020 760) # a point of the screen outside every window

JANELA='' JX=0 JY=0 # the window driven now and its origin on the screen

achar_janela() { # pid, title pattern: sets JANELA
  JANELA=$(x xdotool search --all --onlyvisible --pid "$1" --name "$2" 2>/dev/null | head -n1) || true
  [ -n "$JANELA" ]
}

# The open drop-down list of a combo box: a window of its own, as wide as
# the box and aligned with it (which tells it from a tooltip).
achar_lista() { # pid, x y w h of the combo box: sets LISTA and its X Y WIDTH HEIGHT
  local id
  for id in $(x xdotool search --all --onlyvisible --pid "$1" 2>/dev/null); do
    eval "$(x xdotool getwindowgeometry --shell "$id")"
    if [ "$X" -eq $((JX + $2)) ] && [ "$WIDTH" -eq "$4" ]; then
      LISTA=$id
      return 0
    fi
  done
  return 1
}

janela_fechada() { # window id
  ! x xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx "$1"
}

usar_janela() { # window id: coordinates are its own from now on
  # shellcheck disable=SC2034 # all of them are set by the eval
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(x xdotool getwindowgeometry --shell "$1")"
  JANELA=$1 JX=$X JY=$Y
}

# There is no window manager to give the keyboard to a new window: the
# programs activate their windows themselves, and Qt its dialogs.
tem_foco() { [ "$(x xdotool getwindowfocus 2>/dev/null || true)" = "$1" ]; }

# The pointer leaves the window after each click: resting on a control would
# bring up its tooltip, a window that could take the next click.
clicar() { # x y in the window
  x xdotool mousemove $((JX + $1)) $((JY + $2)) click 1 mousemove "${FORA[@]}"
  sleep 0.1
}

clicar_centro() { # x y w h: the middle of a control
  clicar $(($1 + $3 / 2)) $(($2 + $4 / 2))
}

# One click after another on an arrow of a spin box: the upper or lower half
# of its right 16 pixels.
setas() { # x y w h clicks (+N up, -N down)
  local n=$5 ay i
  if [ "$n" -ge 0 ]; then ay=$(($2 + $4 / 4)); else ay=$(($2 + 3 * $4 / 4)) n=$((-n)); fi
  for ((i = 0; i < n; i++)); do clicar $(($1 + $3 - 8)) "$ay"; done
}

teclas() { x xdotool key --delay 50 "$@"; }

# Text is given to xdotool in UTF-8, whatever the caller's locale.
digitar() { x env LC_ALL=C.UTF-8 xdotool type --delay 50 "$1"; }

capturar_tela() { x import -window root "png24:$1"; }

# Compares the screen with an expected picture at a place of the window.
tela_confere() { # expected.png x y name
  local rc=0
  capturar_tela "$ARTEFATOS/$4-tela.png"
  timeout 60 "$BIN/referencia_e2e" comparar "$1" "$ARTEFATOS/$4-tela.png" $((JX + $2)) $((JY + $3)) \
    "$ARTEFATOS/$4-diferencas.png" >"$ARTEFATOS/$4-comparacao.txt" || rc=$?
  [ "$rc" -le 1 ] || falhar "comparing the screen: $(cat "$ARTEFATOS/$4-comparacao.txt")"
  [ "$rc" -eq 0 ]
}

esperar_tela() { # expected.png x y name what
  local limite=$((SECONDS + 15))
  until tela_confere "$1" "$2" "$3" "$4"; do
    [ "$SECONDS" -lt "$limite" ] ||
      falhar "$5 on screen differs from the programs' own drawing:" \
        "$(cat "$ARTEFATOS/$4-comparacao.txt")" \
        "(build/e2e/$4-tela.png, build/e2e/$4-diferencas.png, expected build/e2e/$(basename "$1"))"
    sleep 0.3
  done
}

guardar_janela() { # name: a screenshot of the window, also for the README
  x import -window "$JANELA" "png24:$ARTEFATOS/$1-janela.png"
  if [ -n "$CAPTURAS" ]; then cp "$ARTEFATOS/$1-janela.png" "$CAPTURAS/$1.png"; fi
}

iniciar() { # folder, program, environment...: sets PID
  local pasta=$1 programa=$2
  shift 2
  (cd "$pasta" && exec env QT_QPA_PLATFORM=xcb "$@" "./$programa") \
    >>"$ARTEFATOS/$programa.log" 2>&1 &
  PID=$!
  PIDS+=("$PID")
  esperar 20 "window of $programa" achar_janela "$PID" "^$programa - Orvale\$"
  usar_janela "$JANELA"
  esperar 10 "keyboard focus in the window of $programa" tem_foco "$JANELA"
}

terminou() { ! vivo "$1"; }

esperar_fim() { # pid, program: it must end by itself, without error
  local rc=0
  esperar 15 "end of $2 (a question left open?)" terminou "$1"
  wait "$1" || rc=$?
  [ "$rc" -eq 0 ] || falhar "$2 ended with exit status $rc (see build/e2e/$2.log)"
}

# --- the screen --------------------------------------------------------------

passo "starting Xvfb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$TMP/tela" \
  >"$ARTEFATOS/xvfb.log" 2>&1 &
XVFB=$!
esperar 15 "display from Xvfb (build/e2e/xvfb.log)" test -s "$TMP/tela"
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

# --- Quadrel -----------------------------------------------------------------

# Places in Quadrel's window (x y width height): each control's fixed place
# plus those of the boxes that hold it.
SPE_MAX_GRUPO=(468 229 37 26)   # GrbCartao 8,188 > GrbFormato 240,16 > 220,25
SPE_NUM_GRUPO=(124 345 37 26)   # GrbGrupo 8,320 > 116,25
SPE_LINHA_FINAL=(476 361 37 26) # GrbGrupo > 468,41
EDT_NOME=(14 401 171 24)        # GrbGrupo > 6,81
COB_DIVISAO=(108 434 389 24)    # GrbGrupo > 100,114
RDG_HABILITADO=(404 386)        # GrbGrupo > 396,66; items at 8,16 and 58,16
BIT_MASCARA=(16 496 361 37)     # GrbMascara 8,473 > 8,23
BIT_SALVAR=(424 144 86 33)      # GrbArquivo 8,128 > 416,16
BIT_FECHAR=(416 515 97 35)

passo "a fresh folder for Quadrel"
QUADREL=$TMP/quadrel
mkdir -p "$QUADREL/Config"
cp "$BIN/Quadrel" "$BIN/Quadrel.hlp" "$QUADREL/"

passo "the configurator's own result for the steps (referencia_e2e)"
timeout 120 "$BIN/referencia_e2e" quadrel "$ARTEFATOS" "${PASSOS[@]}" >"$ARTEFATOS/quadrel-regiao.txt"
read -r IX IY _ _ <"$ARTEFATOS/quadrel-regiao.txt"

passo "starting Quadrel"
iniciar "$QUADREL" Quadrel
QUADREL_PID=$PID QUADREL_JANELA=$JANELA
TOTAL=1 FOCO=1 # groups on the card, group in the editing panel

focar() { # group: the focused group's arrows, one click per group
  setas "${SPE_NUM_GRUPO[@]}" $(($1 - FOCO))
  FOCO=$1
}

for p in "${PASSOS[@]}"; do
  passo "Quadrel: $p"
  read -r tipo a b resto <<<"$p"
  case $tipo in
    grupos)
      setas "${SPE_MAX_GRUPO[@]}" "$a"
      TOTAL=$((TOTAL + a))
      [ "$FOCO" -le "$TOTAL" ] || FOCO=$TOTAL
      ;;
    linha-final)
      focar "$a"
      setas "${SPE_LINHA_FINAL[@]}" "$b"
      ;;
    tipo)
      focar "$a"
      clicar_centro "${COB_DIVISAO[@]}"
      # The list opens as a window of its own; the entry is clicked in it.
      esperar 10 "list of group types" achar_lista "$QUADREL_PID" "${COB_DIVISAO[@]}"
      x xdotool mousemove $((X + WIDTH / 2)) $((Y + (2 * b + 1) * HEIGHT / (2 * TIPOS_NA_LISTA))) \
        click 1 mousemove "${FORA[@]}"
      esperar 10 "closing of the type list" janela_fechada "$LISTA"
      ;;
    habilitado)
      focar "$a"
      if [ "$b" = nao ]; then item=58; else item=8; fi
      # The round mark of the item, at the left of its text.
      clicar $((RDG_HABILITADO[0] + item + 7)) $((RDG_HABILITADO[1] + 16 + 9))
      ;;
    nome)
      focar "$a"
      clicar_centro "${EDT_NOME[@]}"
      teclas ctrl+a
      digitar "${p#nome "$a" }"
      teclas Tab # leaving the field stores the name
      ;;
    mascara)
      clicar_centro "${BIT_MASCARA[@]}"
      for celula in $a $b $resto; do
        # The middle of the cell's painted area, in the picture's own pixels.
        IFS=, read -r r c <<<"$celula"
        clicar $((IX + 15 * c + 30)) $((IY + 9 * r + 5))
      done
      clicar_centro "${BIT_MASCARA[@]}"
      ;;
    *) falhar "unknown step \"$p\"" ;;
  esac
done

passo "Quadrel: saving through the save dialog"
SALVO=$QUADREL/Config/cartao-e2e.cfg
clicar_centro "${BIT_SALVAR[@]}"
esperar 15 "save dialog" achar_janela "$QUADREL_PID" '^Salvar Arquivo de Configura'
DIALOGO=$JANELA
esperar 10 "keyboard focus in the save dialog" tem_foco "$DIALOGO"
# Typed without its extension: the dialog adds ".cfg".
digitar "${SALVO%.cfg}"
teclas Return
esperar 15 "closing of the save dialog" janela_fechada "$DIALOGO"
usar_janela "$QUADREL_JANELA"
esperar 10 "saved file $SALVO" test -s "$SALVO"
cp "$SALVO" "$ARTEFATOS/quadrel-salvo.cfg"

passo "Quadrel: the saved bytes"
cmp -s "$SALVO" "$ARTEFATOS/quadrel.cfg" ||
  falhar "the saved file differs from the configurator's own for the steps:" \
    "$(cmp "$SALVO" "$ARTEFATOS/quadrel.cfg" 2>&1 | head -n1 || true)" \
    "(build/e2e/quadrel-salvo.cfg against build/e2e/quadrel.cfg)"
# And what the steps mean, read in the file itself (one value per CR LF line).
mapfile -t LINHAS < <(tr -d '\r' <"$SALVO")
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
[ "$(cat "$QUADREL/Cfg.inf")" = "$SALVO" ] ||
  falhar "the last-file record holds \"$(cat "$QUADREL/Cfg.inf")\", not $SALVO"

passo "Quadrel: closing"
clicar_centro "${BIT_FECHAR[@]}"
esperar_fim "$QUADREL_PID" Quadrel

passo "Quadrel: starting again (the last file reopens)"
iniciar "$QUADREL" Quadrel
QUADREL_PID=$PID
esperar_tela "$ARTEFATOS/quadrel.png" "$IX" "$IY" quadrel "the reopened card picture"
guardar_janela quadrel
clicar_centro "${BIT_FECHAR[@]}"
esperar_fim "$QUADREL_PID" Quadrel

# --- Quadrel closed by the window system -------------------------------------

# Xvfb has no window manager, so no title bar: the message its close button
# would send, WM_DELETE_WINDOW, goes to the window straight from here (Debian
# 12's xdotool can only destroy a window, and wmctrl needs a window manager).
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

# Starts Quadrel (the last file reopens), adds a group, so that the layout has
# unsaved changes, and asks the window to close: the question must come up.
quadrel_pedir_fechamento() {
  iniciar "$QUADREL" Quadrel
  QUADREL_PID=$PID QUADREL_JANELA=$JANELA
  setas "${SPE_MAX_GRUPO[@]}" 1
  pedir_fechamento "$QUADREL_JANELA"
  esperar 15 "question before leaving" achar_janela "$QUADREL_PID" '^Erro!$'
  esperar 10 "keyboard focus in the question" tem_foco "$JANELA"
}

quadrel_fechar_pela_janela() {
  passo "Quadrel: closed by the window system with a change, answered No"
  quadrel_pedir_fechamento
  teclas alt+n
  esperar_fim "$QUADREL_PID" Quadrel
  cmp -s "$SALVO" "$ARTEFATOS/quadrel.cfg" || falhar "answering No changed $SALVO"
  [ "$(cat "$QUADREL/Cfg.inf")" = "$SALVO" ] || falhar "answering No changed the last-file record"

  passo "Quadrel: closed by the window system with a change, answered Yes"
  local fechado=$QUADREL/Config/fechado-e2e.cfg
  timeout 120 "$BIN/referencia_e2e" editar "$SALVO" "$ARTEFATOS/quadrel-fechado.cfg" "grupos +1"
  quadrel_pedir_fechamento
  teclas Return # "Sim", the default button
  esperar 15 "save dialog" achar_janela "$QUADREL_PID" '^Salvar Arquivo de Configura'
  local dialogo=$JANELA
  esperar 10 "keyboard focus in the save dialog" tem_foco "$dialogo"
  digitar "${fechado%.cfg}"
  teclas Return
  esperar_fim "$QUADREL_PID" Quadrel
  [ -s "$fechado" ] || falhar "closing with Yes saved no $fechado"
  cp "$fechado" "$ARTEFATOS/quadrel-fechado-salvo.cfg"
  cmp -s "$fechado" "$ARTEFATOS/quadrel-fechado.cfg" ||
    falhar "the file saved on closing differs from the configurator's own:" \
      "$(cmp "$fechado" "$ARTEFATOS/quadrel-fechado.cfg" 2>&1 | head -n1 || true)" \
      "(build/e2e/quadrel-fechado-salvo.cfg against build/e2e/quadrel-fechado.cfg)"
  [ "$(cat "$QUADREL/Cfg.inf")" = "$fechado" ] ||
    falhar "the last-file record holds \"$(cat "$QUADREL/Cfg.inf")\", not $fechado"
}

quadrel_fechar_pela_janela

# --- Probel ------------------------------------------------------------------

# Places in Probel's window (x y width height).
BIT_ENVIAR=(72 320 169 33)
BIT_INICIAR=(56 384 121 33)
BIT_SAIR=(343 384 106 33)
EDIT_LIDOS=(312 448 57 28)
EDIT_ERROS=(312 480 57 28)

passo "a fresh folder for Probel, with the stand-in reader"
PROBEL=$TMP/probel
mkdir -p "$PROBEL"
cp "$BIN/Probel" "$BIN/Probel.hlp" "$BIN"/libVexa800.so "$PROBEL/"
BARALHO=$TMP/cartoes.txt
printf '%s\r\n' "${CARTOES[@]}" >"$BARALHO"
cp "$BARALHO" "$ARTEFATOS/cartoes.txt"
REGISTRO=$ARTEFATOS/vexa800.log

passo "the test program's own drawing of the deck (referencia_e2e)"
timeout 120 "$BIN/referencia_e2e" probel "$ARTEFATOS" "$BARALHO" >"$ARTEFATOS/probel-regiao.txt"
read -r PX PY _ _ LIDOS ERROS <"$ARTEFATOS/probel-regiao.txt"
[ "$LIDOS" -eq ${#CARTOES[@]} ] || falhar "the stand-in reader sees $LIDOS cards, not ${#CARTOES[@]}"

passo "starting Probel"
# The library beside the program, as on the operator's machine.
iniciar "$PROBEL" Probel LD_LIBRARY_PATH="$PROBEL" VEXA800_CARTOES="$BARALHO" \
  VEXA800_INTERVALO_MS=150 VEXA800_REGISTRO="$REGISTRO"
PROBEL_PID=$PID
grep -q "$PROBEL/libVexa800.so" "/proc/$PROBEL_PID/maps" ||
  falhar "Probel did not load the driver library from its own folder"

chamadas() { grep -c "^$1" "$REGISTRO" 2>/dev/null || true; }
enviada() { [ "$(chamadas Envia_Configuracao)" -gt 0 ]; }
# Reading ended: the reader's last wait returned without a card.
leitura_terminada() { [ "$(chamadas Le_Cartao)" -gt "$LIDOS" ]; }

passo "Probel: sending the configuration"
clicar_centro "${BIT_ENVIAR[@]}"
esperar 15 "configuration sent to the reader" enviada

passo "Probel: reading the deck"
clicar_centro "${BIT_INICIAR[@]}"
esperar 30 "end of reading (build/e2e/vexa800.log)" leitura_terminada

# A counter as the operator copies it: select all, copy, read the clipboard.
# The clipboard holds a mark first, so that only a fresh copy is read.
MARCA="(nothing copied)"
LIDO=
area_mostra() { [ "$(x xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }
area_mudou() { ! area_mostra "$MARCA"; }
ler_campo() { # x y w h of a read-only edit: sets LIDO
  printf '%s' "$MARCA" | xclip -selection clipboard -i -quiet >/dev/null 2>&1 &
  PIDS+=($!)
  esperar 10 "mark in the clipboard" area_mostra "$MARCA"
  clicar_centro "$@"
  teclas ctrl+a ctrl+c End
  esperar 10 "copied counter" area_mudou
  LIDO=$(x xclip -o -selection clipboard)
}

passo "Probel: the counters"
ler_campo "${EDIT_LIDOS[@]}"
[ "$LIDO" = "$LIDOS" ] || falhar "cards read shows \"$LIDO\", expected $LIDOS"
ler_campo "${EDIT_ERROS[@]}"
[ "$LIDO" = "$ERROS" ] || falhar "cards with error shows \"$LIDO\", expected $ERROS"

passo "Probel: the last card on screen"
esperar_tela "$ARTEFATOS/probel.png" "$PX" "$PY" probel "the last card read"
guardar_janela probel

passo "Probel: leaving"
clicar_centro "${BIT_SAIR[@]}"
esperar_fim "$PROBEL_PID" Probel
[ "$(tail -n1 "$REGISTRO")" = Finaliza ] || falhar "Probel left without closing the port"

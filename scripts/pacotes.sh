#!/usr/bin/env bash
# The Debian package of the suite as a user gets it:
#   scripts/pacotes.sh [--skip-install] [BUILD_FOLDER]     (default: build)
# Builds the package with CPack (cpack -G DEB), checks its contents and its
# control data, runs lintian (any error fails), installs it with dpkg -i (as
# root, through sudo otherwise), checks that every library of the installed
# binaries resolves without LD_LIBRARY_PATH, then starts each program from
# /usr/bin as an ordinary user (nobody) would: HOME in a fresh folder, its own
# Xvfb screen, the source and build trees hidden (a mount and process
# namespace of its own, so that no process outlives the test). Each window
# must appear and keep running, and its help button must open the installed
# help file. lercartoes, when the package has it: --help, decodificar and ler
# with the stand-in reader. Last, the package is purged and nothing of it may
# be left in /usr. A failure midway still purges the package.
set -Eeuo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_TESTE=(lintian xvfb xdotool x11-utils file binutils desktop-file-utils util-linux)
ESPERA=20 # seconds, for anything that should take one
# The configurator's save, close and restart that reopens the file from the
# per-user record, run from the read-only installed folder (0 skips it).
VERIFICAR_REGISTRO_POR_USUARIO=${VERIFICAR_REGISTRO_POR_USUARIO:-1}
# Where the configurator's SpeMaxGrupo lies in its window, "X Y W H": taken
# from the live window its form makes after the build, handed to the inside.
LUGAR_SPEMAXGRUPO=${LUGAR_SPEMAXGRUPO:-}

falhas=0
ok() { echo "ok   $*"; }
falha() {
  echo "FAIL $*"
  falhas=$((falhas + 1))
}

# ---------------------------------------------------------------------------
# Inside the namespace: the installed programs, started as a user.
if [ "${1:-}" = --programas ]; then
  trap 'falha "command failed (line $LINENO): $BASH_COMMAND"; exit 1' ERR
  tmp=$2
  shift 2
  for pasta in "$@"; do
    if [ -z "$(ls -A "$pasta")" ]; then ok "$pasta hidden"; else falha "$pasta still visible"; fi
  done

  casa=$tmp/casa
  mkdir -p "$casa" "$tmp/run"
  chown 65534:65534 "$casa" "$tmp/run"
  chmod 700 "$tmp/run"
  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 2>"$tmp/xvfb.log" &
  exec 3>&-
  for ((i = 0; i < ESPERA * 10; i++)); do
    [ -s "$tmp/display" ] && break
    sleep 0.1
  done
  [ -s "$tmp/display" ] || {
    falha "Xvfb did not start: $(cat "$tmp/xvfb.log")"
    exit 1
  }
  DISPLAY=:$(cat "$tmp/display")
  export DISPLAY

  # A command as the user nobody, with a clean environment of its own.
  como_usuario() {
    (cd "$casa" && exec setpriv --reuid=65534 --regid=65534 --clear-groups \
      env -i HOME="$casa" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
      DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$tmp/run" "$@")
  }
  x() { timeout 10 "$@"; }
  janela() { # title (a regular expression): its window id, when visible
    x xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
  }
  esperar_janela() { # title: true when its window shows within ESPERA seconds
    local i
    for ((i = 0; i < ESPERA * 5; i++)); do
      [ -n "$(janela "$1")" ] && return 0
      sleep 0.2
    done
    return 1
  }
  vivo() { [ -r "/proc/$1/stat" ] && [ "$(cut -d' ' -f3 "/proc/$1/stat")" != Z ]; }
  terminar() { if kill "$1" 2>/dev/null; then wait "$1" 2>/dev/null || true; fi; }

  # Starts a program from /usr/bin, checks its window, that it keeps running
  # and that its help key opens the installed help file.
  programa() { # command, window title, help key, help window title, [VAR=value...]
    local comando=$1 titulo=$2 tecla=$3 ajuda=$4 pid
    shift 4
    como_usuario "$@" "$comando" >"$tmp/$comando.log" 2>&1 &
    pid=$!
    if esperar_janela "^$titulo\$"; then ok "$comando: window \"$titulo\""; else
      falha "$comando: no window \"$titulo\"; its output: $(cat "$tmp/$comando.log")"
      terminar "$pid"
      return
    fi
    sleep 2
    if vivo "$pid"; then
      ok "$comando keeps running"
    else
      falha "$comando ended: $(cat "$tmp/$comando.log")"
    fi
    x xdotool windowactivate --sync "$(janela "^$titulo\$")" 2>/dev/null || true
    x xdotool key "$tecla" || falha "$comando: xdotool key $tecla"
    if esperar_janela "^$ajuda\$"; then ok "$comando: help window \"$ajuda\""; else
      falha "$comando: no help window \"$ajuda\" (windows: $(x xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|'))"
    fi
    [ -z "$(janela '^Erro!$')" ] || falha "$comando: an error box"
    terminar "$pid"
  }

  programa quadrel "Quadrel - Orvale" alt+j "Ajuda do Quadrel"
  # Probel with no system data folder in its environment: the help file is
  # then found beside the installed prefix, from the executable's folder.
  programa probel "Probel - Orvale" alt+a "Probel - Ajuda" XDG_DATA_DIRS=/nenhuma
  programa leitura "Leitura - Orvale" alt+j "Leitura - Ajuda"

  # ------------------------------------------------------------------------
  # The configurator's per-user state, from its read-only installed folder:
  # save a layout, close, start again and see the file reopened through the
  # record in the user's settings folder (~/.config/...), with no record in
  # the working directory and no error box.
  if [ "$VERIFICAR_REGISTRO_POR_USUARIO" = 1 ]; then
    salvo=$casa/Documents/Quadrel/Config/cartao-pacote.cfg
    # The folder the dialog starts in, made beforehand: the file's name is typed whole.
    mkdir -p "$(dirname "$salvo")" && chown -R 65534:65534 "$casa/Documents"
    como_usuario quadrel >"$tmp/quadrel-salvar.log" 2>&1 &
    pid=$!
    esperar_janela '^Quadrel - Orvale$' || falha "quadrel (record): no window"
    sleep 1 # the window takes input once it has settled
    id=$(janela '^Quadrel - Orvale$')
    x xdotool windowactivate --sync "$id" 2>/dev/null || true
    # One more group (the upper arrow of SpeMaxGrupo, at its place in the
    # live window), which sets the unsaved mark; then "&Salvar...".
    read -r lx ly lw _ <<<"$LUGAR_SPEMAXGRUPO"
    eval "$(x xdotool getwindowgeometry --shell "$id")"
    x xdotool mousemove $((X + lx + lw - 8)) $((Y + ly + 6)) click 1 || true
    x xdotool key alt+s || true
    esperar_janela '^Salvar Arquivo de Configura' || falha "quadrel (record): no save dialog"
    x env LC_ALL=C.UTF-8 xdotool type --delay 50 "${salvo%.cfg}" || true
    x xdotool key Return || true
    for ((i = 0; i < ESPERA * 5; i++)); do
      [ -s "$salvo" ] && break
      sleep 0.2
    done
    if [ -s "$salvo" ]; then ok "quadrel: saved $salvo"; else falha "quadrel: nothing saved"; fi
    [ -z "$(janela '^Erro!$')" ] || falha "quadrel: an error box on saving"
    registro=$(grep -rlF "$salvo" "$casa/.config" 2>/dev/null | head -n1 || true)
    if [ -n "$registro" ]; then
      ok "quadrel: the record $registro"
    else
      falha "quadrel: no record naming $salvo under ~/.config"
    fi
    [ ! -e "$casa/Cfg.inf" ] || falha "quadrel: a Cfg.inf in the working directory"
    terminar "$pid"
    # Started again: the record and the file it names are read.
    antes=$(stat -c %X "$salvo")
    sleep 1.1
    como_usuario quadrel >"$tmp/quadrel-reabrir.log" 2>&1 &
    pid=$!
    esperar_janela '^Quadrel - Orvale$' || falha "quadrel (reopen): no window"
    sleep 1
    # relatime updates the access time of a file read since its last change.
    if [ "$(stat -c %X "$salvo")" != "$antes" ]; then
      ok "quadrel: reopened $salvo"
    else
      falha "quadrel: the saved file was not read at the restart"
    fi
    [ -z "$(janela '^Erro!$')" ] || falha "quadrel: an error box on reopening"
    terminar "$pid"
  fi
  # ------------------------------------------------------------------------

  if [ -e /usr/bin/lercartoes ]; then
    cp "$tmp/layout.cfg" "$tmp/cartoes.txt" "$casa/"
    if como_usuario lercartoes --help >"$tmp/ajuda.txt" 2>&1 && [ -s "$tmp/ajuda.txt" ]; then
      ok "lercartoes --help"
    else
      falha "lercartoes --help: $(cat "$tmp/ajuda.txt")"
    fi
    cartoes=$(wc -l <"$casa/cartoes.txt")
    if como_usuario timeout 60 lercartoes decodificar layout.cfg cartoes.txt --saida decodificado.csv \
      >"$tmp/decodificar.log" 2>&1; then
      linhas=0
      [ ! -f "$casa/decodificado.csv" ] || linhas=$(wc -l <"$casa/decodificado.csv")
      if [ "$linhas" -eq $((cartoes + 1)) ] && [[ $(head -n1 "$casa/decodificado.csv") == cartao,erros,* ]]; then
        ok "lercartoes decodificar: a header and $cartoes rows"
      else
        falha "lercartoes decodificar: $linhas lines: $(head -n3 "$casa/decodificado.csv" 2>/dev/null || true)"
      fi
    else
      falha "lercartoes decodificar: $(cat "$tmp/decodificar.log")"
    fi
    # The stand-in reader reads the deck once and ends reading by itself.
    if como_usuario VEXA800_CARTOES="$casa/cartoes.txt" VEXA800_INTERVALO_MS=0 \
      timeout 60 lercartoes ler layout.cfg --saida lido.csv >"$tmp/ler.log" 2>&1; then
      if [ -s "$casa/lido.csv" ] && cmp -s "$casa/lido.csv" "$casa/decodificado.csv"; then
        ok "lercartoes ler with the stand-in reader: the rows of decodificar"
      else
        falha "lercartoes ler: its rows differ from decodificar's"
      fi
    else
      falha "lercartoes ler: $(cat "$tmp/ler.log")"
    fi
    # The workbooks and the report of the installed program: a grading of
    # those rows into both.
    printf 'cartao,erros,Grupo 3:1\nG,0,1\n' >"$casa/gabarito.csv"
    if como_usuario timeout 60 lercartoes corrigir decodificado.csv --gabarito gabarito.csv \
      --saida notas.xlsx --relatorio relatorio.pdf >"$tmp/corrigir.log" 2>&1 &&
      [ -s "$casa/notas.xlsx" ] && [ "$(head -c 4 "$casa/relatorio.pdf")" = "%PDF" ]; then
      ok "lercartoes corrigir: a workbook and a report"
    else
      falha "lercartoes corrigir: $(cat "$tmp/corrigir.log")"
    fi
  fi
  exit $((falhas > 0))
fi

# ---------------------------------------------------------------------------
# Outside: build, pack, lint, install, run (above), purge.
PULAR_INSTALACAO=0
if [ "${1:-}" = --skip-install ]; then
  PULAR_INSTALACAO=1
  shift
fi
construcao=$(cd "${1:-$RAIZ/build}" && pwd)
inicio=$SECONDS
fase=$SECONDS
# Prints how long the phase that just ended took.
tempo() {
  echo "-- ($1: $((SECONDS - fase)) s)"
  fase=$SECONDS
}
[ "$PULAR_INSTALACAO" = 1 ] || instalar_pacotes "${PACOTES_TESTE[@]}"
root=()
[ "$(id -u)" -eq 0 ] || root=(sudo)

tempo "installing test packages"
echo "== packages: build and cpack -G DEB"
# CPack builds what is out of date first.
saida=$construcao/pacotes-debian
rm -rf "$saida"
(cd "$construcao" && cpack -G DEB -B "$saida" >"$construcao/cpack-deb.log") || {
  cat "$construcao/cpack-deb.log"
  exit 1
}
mapfile -t debs < <(ls "$saida"/*.deb)
[ ${#debs[@]} -eq 1 ] || {
  echo "FAIL cpack made ${#debs[@]} packages: ${debs[*]}"
  exit 1
}
deb=${debs[0]}
pacote=$(dpkg-deb -f "$deb" Package)
echo "$deb"

tempo "build and cpack"
LUGAR_SPEMAXGRUPO=$("$construcao/bin/referencia_e2e" lugar quadrel SpeMaxGrupo)
echo "== packages: contents and control data"
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6, ($7 == "->" ? "-> " $8 : "") }' | sed 's/ *$//'
privada=/usr/lib/$pacote
dados=/usr/share/$pacote
esperados=(
  /usr/bin/quadrel /usr/bin/probel /usr/bin/leitura
  "$privada/Quadrel" "$privada/Probel" "$privada/Leitura" "$privada/libVexa800.so"
  "$dados/Quadrel.hlp" "$dados/Probel.hlp" "$dados/Leitura.hlp"
  /usr/share/applications/quadrel.desktop /usr/share/applications/probel.desktop
  /usr/share/applications/leitura.desktop
  /usr/share/icons/hicolor/128x128/apps/quadrel.png /usr/share/icons/hicolor/128x128/apps/probel.png
  /usr/share/icons/hicolor/128x128/apps/leitura.png
  /usr/share/man/man1/quadrel.1.gz /usr/share/man/man1/probel.1.gz /usr/share/man/man1/leitura.1.gz
  "/usr/share/doc/$pacote/copyright" "/usr/share/doc/$pacote/changelog.Debian.gz"
  "/usr/share/lintian/overrides/$pacote"
)
if [ -d "$RAIZ/lercartoes" ]; then
  esperados+=(/usr/bin/lercartoes "$privada/lercartoes")
  [ -e "$RAIZ/lercartoes/lercartoes.1" ] && esperados+=(/usr/share/man/man1/lercartoes.1.gz)
  # The README's operator path with lercartoes.
  esperados+=("/usr/share/doc/$pacote/lercartoes.md.gz")
fi
conteudo=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\.||; s|/$||')
for f in "${esperados[@]}"; do
  if grep -qxF "$f" <<<"$conteudo"; then ok "$f"; else falha "$f not in the package"; fi
done
# Depends: the run-time list of the set-up, in its order.
lista=$(grep -v '^#' "$RAIZ/packaging/pacotes-debian.txt" | sed '/^\s*$/d' | paste -sd, | sed 's/,/, /g')
if [ "$(dpkg-deb -f "$deb" Depends)" = "$lista" ]; then
  ok "Depends: $lista"
else
  falha "Depends is \"$(dpkg-deb -f "$deb" Depends)\", not the list \"$lista\""
fi

echo "== packages: lintian"
if lintian -I --fail-on error "$deb"; then ok "lintian: no error"; else falha "lintian reports errors"; fi
[ "$falhas" -eq 0 ] || exit 1

tempo "lintian"
echo "== packages: install"
temporaria=$(mktemp -d "${TMPDIR:-/tmp}/pacotes.XXXXXX")
chmod 755 "$temporaria"
instalado=0
limpar() {
  local rc=$?
  set +e
  if [ "$instalado" = 1 ]; then
    echo "== packages: purging $pacote after a failure"
    "${root[@]}" dpkg --purge "$pacote" >/dev/null
  fi
  rm -rf "$temporaria"
  exit "$rc"
}
trap limpar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
if dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'ok installed'; then
  echo "$pacote was installed already: purging it first"
  "${root[@]}" dpkg --purge "$pacote" >/dev/null
fi
# Everything under /usr before, without the caches the desktop triggers rewrite.
arvore_usr() {
  find /usr -xdev | grep -Ev '/(mimeinfo|icon-theme)\.cache$|/usr/share/man/index\.db' | sort
}
arvore_usr >"$temporaria/usr-antes"
instalado=1
if ! "${root[@]}" dpkg -i "$deb"; then
  echo "dpkg -i left dependencies missing: apt-get -f install"
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -f install -y -q --no-install-recommends
fi
if dpkg-query -W -f='${Status}' "$pacote" | grep -q 'install ok installed'; then
  ok "$pacote installed"
else
  falha "$pacote not installed"
fi
dpkg -L "$pacote" >"$temporaria/arquivos"

tempo "install"
echo "== packages: installed binaries and entries"
for f in "$privada"/*; do
  file -b "$f" | grep -q '^ELF' || continue
  resolvidas=$(env -u LD_LIBRARY_PATH ldd "$f")
  if grep -q 'not found' <<<"$resolvidas"; then
    falha "$f: $(grep 'not found' <<<"$resolvidas" | tr -s ' \t' ' ')"
  else
    ok "$f: every library resolves"
  fi
  if readelf -d "$f" | grep -q 'NEEDED.*libVexa800'; then
    if grep -q "libVexa800.so => $privada/libVexa800.so" <<<"$resolvidas"; then
      ok "$f: the driver library from $privada"
    else
      falha "$f: the driver library elsewhere"
    fi
  fi
done
for comando in quadrel probel lercartoes; do
  [ -L "/usr/bin/$comando" ] || continue
  if [ -x "$(readlink -f "/usr/bin/$comando")" ]; then
    ok "/usr/bin/$comando -> $(readlink "/usr/bin/$comando")"
  else
    falha "/usr/bin/$comando leads nowhere"
  fi
done
for entrada in /usr/share/applications/{quadrel,probel}.desktop; do
  if desktop-file-validate "$entrada"; then ok "$entrada valid"; else falha "$entrada not valid"; fi
done

echo "== packages: the programs as a user starts them, build hidden"
cp "$RAIZ/cartao/fuzz/corpus/tres_grupos.cfg" "$temporaria/layout.cfg"
# Cards of the three-group layout (20 lines): a registration number and two
# marks, a cell read with error and a short card, an empty card.
printf '%s\r\n' \
  "$(printf '%012d' 100 1000 10000 100000 1 0 0 0 0 0 10 0 0 0 0 0 0 0 0 1)" \
  "0X0000000000000000001000000000000000000000000000000000000000000000000000" \
  "" >"$temporaria/cartoes.txt"
ocultar=("$RAIZ")
[[ $construcao == "$RAIZ"/* ]] || ocultar+=("$construcao")
cp "$0" "$RAIZ/scripts/dependencias.sh" "$temporaria/"
# shellcheck disable=SC2016 # the inner shell expands its own arguments
timeout 300 "${root[@]}" env VERIFICAR_REGISTRO_POR_USUARIO="$VERIFICAR_REGISTRO_POR_USUARIO" \
  LUGAR_SPEMAXGRUPO="$LUGAR_SPEMAXGRUPO" \
  unshare --mount --pid --fork --mount-proc bash -c '
  set -e
  for pasta in "${@:3}"; do mount -t tmpfs vazio "$pasta"; done
  exec bash "$1/pacotes.sh" --programas "$2" "${@:3}"
' pacotes "$temporaria" "$temporaria" "${ocultar[@]}" || falhas=$((falhas + 1))

tempo "programs"
echo "== packages: purge"
"${root[@]}" dpkg --purge "$pacote" >/dev/null
instalado=0
if dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q 'ok installed'; then
  falha "$pacote still installed"
else
  ok "$pacote purged"
fi
arvore_usr >"$temporaria/usr-depois"
sobras=$(comm -13 "$temporaria/usr-antes" "$temporaria/usr-depois")
if [ -z "$sobras" ]; then ok "nothing new left in /usr"; else falha "left in /usr: $sobras"; fi
while read -r f; do
  [ -e "$f" ] || [ -L "$f" ] || continue
  grep -qxF "$f" "$temporaria/usr-antes" || falha "left from the package: $f"
done <"$temporaria/arquivos"

tempo "purge"
echo "== packages: $((SECONDS - inicio)) s"
if [ "$falhas" -gt 0 ]; then
  echo "packages: $falhas check(s) failed"
  exit 1
fi
echo "packages: every check passed"

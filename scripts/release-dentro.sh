#!/usr/bin/env bash
# The checks of scripts/release.sh, run by it inside a mount and process
# namespace of its own where the source and build trees are hidden:
#   release-dentro.sh UNPACKED_FOLDER HIDDEN_FOLDER...
# Checks that every library resolves and none into the hidden trees, that each
# program's package list covers what it needs, the desktop entries and icons,
# and starts both programs offscreen from another working directory: through
# their launchers, through the desktop entries in their folders, and through
# the menu entry the launcher installs. Every wait is bounded.
set -euo pipefail

ESPERA=30 # seconds, for anything that should take one

destino=$1
falhas=0
ok() { echo "ok   $*"; }
falha() {
  echo "FAIL $*"
  falhas=$((falhas + 1))
}

ocultas=("${@:2}")
for pasta in "${ocultas[@]}"; do
  if [ -z "$(ls -A "$pasta")" ]; then ok "$pasta hidden"; else falha "$pasta still visible"; fi
done

# The processes whose executable is the given file.
processos_de() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/exe" 2>/dev/null)" = "$1" ] && echo "${p#/proc/}"
  done
  true
}
# Waits until the given processes have ended.
esperar_fim() {
  local i p vivo
  for ((i = 0; i < ESPERA * 10; i++)); do
    vivo=0
    for p in "$@"; do kill -0 "$p" 2>/dev/null && vivo=1; done
    [ $vivo = 0 ] && return 0
    sleep 0.1
  done
  return 1
}
# Ends the programs running from the given executable; true when one was.
encerrar() {
  local pids
  pids=$(processos_de "$1")
  [ -n "$pids" ] || return 1
  # shellcheck disable=SC2086
  kill $pids
  # shellcheck disable=SC2086
  esperar_fim $pids
}

# The libraries each binary needs resolve, and none into the hidden trees.
for binario in "$destino/Quadrel/Quadrel" "$destino/Probel/Probel" "$destino/Probel/libVexa800.so"; do
  saida=$(ldd "$binario")
  dentro=$(for pasta in "${ocultas[@]}"; do grep -F "$pasta/" <<<"$saida" || true; done)
  if grep -q 'not found' <<<"$saida"; then
    falha "$binario: $(grep 'not found' <<<"$saida" | xargs)"
  elif [ -n "$dentro" ]; then
    falha "$binario resolves into the build tree: $dentro"
  else
    ok "libraries of $(basename "$binario") resolve, none into the build tree"
  fi
done
# Where ldd says a binary's library resolves (paths may hold blanks).
resolvida() {
  ldd "$1" | sed -n "s/^[[:space:]]*$2 => \(.*\) (0x[0-9a-f]*)\$/\1/p"
}
vexa=$(resolvida "$destino/Probel/Probel" libVexa800.so)
if [ "$vexa" = "$destino/Probel/libVexa800.so" ]; then
  ok "Probel binds the library beside it"
else
  falha "Probel binds libVexa800.so from '$vexa'"
fi

# Every library a program needs directly, and Qt's X11 plugin, comes from a
# package on the folder's list (apt brings what those need in turn).
pacote_de() {
  local c s saida
  for c in "$1" "$(readlink -f "$1")"; do
    for s in "$c" "${c#/usr}" "/usr$c"; do
      if saida=$(dpkg -S "$s" 2>/dev/null); then
        echo "${saida%%:*}"
        return
      fi
    done
  done
}
for programa in Quadrel Probel; do
  executavel="$destino/$programa/$programa"
  lista=" $(grep -v '^#' "$destino/$programa/pacotes-debian.txt" | xargs) "
  caminhos=(/usr/lib/*/qt6/plugins/platforms/libqxcb.so)
  for nome in $(readelf -d "$executavel" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    caminhos+=("$(resolvida "$executavel" "$nome")")
  done
  faltam=()
  for caminho in "${caminhos[@]}"; do
    [ "$caminho" = "$destino/Probel/libVexa800.so" ] && continue
    pacote=$(pacote_de "$caminho")
    [[ -n $pacote && $lista == *" $pacote "* ]] || faltam+=("${pacote:-?} ($caminho)")
  done
  if [ ${#faltam[@]} -eq 0 ]; then
    ok "$programa's package list covers the ${#caminhos[@]} libraries it needs"
  else
    falha "$programa's package list lacks ${faltam[*]}"
  fi
done

# The desktop entries are valid, the icons real pictures.
for programa in Quadrel Probel; do
  nome=${programa,,}
  if desktop-file-validate "$destino/$programa/$programa.desktop"; then
    ok "$programa.desktop is valid"
  else
    falha "$programa.desktop is not valid"
  fi
  # The PNG signature, then the width and height of its header: 128 x 128.
  assinatura=$(head -c 8 "$destino/$programa/$nome.png" | od -An -tx1 | xargs)
  tamanho=$(od -An -tu1 -j16 -N8 "$destino/$programa/$nome.png" | xargs)
  if [ "$assinatura" = "89 50 4e 47 0d 0a 1a 0a" ] && [ "$tamanho" = "0 0 0 128 0 0 0 128" ]; then
    ok "$nome.png is a 128 x 128 PNG"
  else
    falha "$nome.png is not a 128 x 128 PNG"
  fi
done

export QT_QPA_PLATFORM=offscreen
outra=$(mktemp -d)
cd "$outra"

# The configurator finds its own folder: it reads the Cfg.inf there and
# opens the file named in it. A watch on that file sees the program open it;
# it is set before the program starts, and bounded.
registro="$destino/Quadrel/Cfg.inf"
ultimo="$destino/Quadrel/Config/ultimo.cfg"
confere_quadrel() { # how it was started
  if wait "$vigia"; then
    ok "Quadrel started $1 read its last-file record from its folder"
  else
    falha "Quadrel started $1 did not read its last-file record within ${ESPERA} s"
  fi
  sleep 2
  if encerrar "$destino/Quadrel/Quadrel"; then
    ok "Quadrel started $1 was still running, and ended when told"
  else
    falha "Quadrel started $1 was not running after 2 s"
  fi
}
preparar_quadrel() {
  printf '1\r\nB\r\n' >"$ultimo"
  printf '%s' "$ultimo" >"$registro"
  : >"$outra/vigia.log"
  inotifywait -t "$ESPERA" -e open "$ultimo" >/dev/null 2>"$outra/vigia.log" &
  vigia=$!
  for _ in $(seq 50); do
    grep -q 'Watches established' "$outra/vigia.log" && return 0
    sleep 0.1
  done
  falha "the watch on the last file could not be set"
}

preparar_quadrel
"$destino/Quadrel/quadrel" >"$outra/quadrel.log" 2>&1 &
confere_quadrel "by its launcher"

"$destino/Probel/probel" >"$outra/probel.log" 2>&1 &
sleep 2
if encerrar "$destino/Probel/Probel"; then
  ok "Probel started by its launcher was still running, and ended when told"
else
  falha "Probel started by its launcher was not running after 2 s: $(cat "$outra/probel.log")"
fi

# Through the desktop entry in the folder, as a file manager that passes the
# entry's own path (%k) starts it. gio launch passes no path, so the line is
# run here: the quoting rules of Exec are a subset of the shell's, and after
# the key's own unescaping (\\ to \) the line means the same to sh.
entrada="$destino/Quadrel/Quadrel.desktop"
linha=$(sed -n 's/^Exec=//p' "$entrada" | sed 's/\\\\/\\/g')
k=$(printf '%q' "$entrada")
linha=${linha//%k/"$k"}
preparar_quadrel
sh -c "$linha" >"$outra/entrada.log" 2>&1 &
confere_quadrel "from Quadrel.desktop in its folder"

# Through the menu entry the launcher installs for a user.
export HOME=$outra/casa XDG_DATA_HOME=
atalho=$("$destino/Quadrel/quadrel" --instalar-atalho)
if [ -f "$HOME/.local/share/icons/hicolor/128x128/apps/quadrel.png" ]; then
  ok "the menu entry's icon was installed"
else
  falha "no icon installed for the menu entry"
fi
if desktop-file-validate "$atalho"; then
  ok "the installed menu entry is valid"
else
  falha "the installed menu entry is not valid"
fi
preparar_quadrel
timeout "$ESPERA" gio launch "$atalho" >"$outra/gio.log" 2>&1 || true
confere_quadrel "from the installed menu entry"
"$destino/Quadrel/quadrel" --remover-atalho
if [ ! -e "$atalho" ]; then ok "the menu entry was removed"; else falha "the menu entry is still there"; fi

rm -f "$ultimo" "$registro"
echo "$falhas failures"
exit $((falhas > 0))

#!/usr/bin/env bash
# Makes the release folders and tests them as an operator gets them:
#   scripts/release.sh [--skip-install] [BUILD_FOLDER]     (default: build)
# Installs every component into a temporary folder with `cmake --install`,
# packs the .tar.gz archives with CPack and unpacks them into a folder whose
# name has a blank in it. Then, with the source and build trees hidden behind
# an empty mount (in a mount and process namespace of their own, so that no
# process outlives the test), checks that nothing resolves into them and
# starts both programs offscreen from another working directory: through
# their launchers, through the desktop entries in their folders, and through
# the menu entry the launcher installs. Every wait is bounded.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_RELEASE=(desktop-file-utils libglib2.0-bin binutils inotify-tools)
ESPERA=30 # seconds, for anything that should take one

# ---------------------------------------------------------------------------
# Inside the namespace: the checks themselves.
if [ "${1:-}" = --isolado ]; then
  destino=$2
  falhas=0
  ok() { echo "ok   $*"; }
  falha() {
    echo "FAIL $*"
    falhas=$((falhas + 1))
  }

  ocultas=("${@:3}")
  for pasta in "${ocultas[@]}"; do
    [ -z "$(ls -A "$pasta")" ] && ok "$pasta hidden" || falha "$pasta still visible"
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
  [ "$vexa" = "$destino/Probel/libVexa800.so" ] && ok "Probel binds the library beside it" ||
    falha "Probel binds libVexa800.so from '$vexa'"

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
    [ ${#faltam[@]} -eq 0 ] && ok "$programa's package list covers the ${#caminhos[@]} libraries it needs" ||
      falha "$programa's package list lacks ${faltam[*]}"
  done

  # The desktop entries are valid, the icons real pictures.
  for programa in Quadrel Probel; do
    nome=${programa,,}
    desktop-file-validate "$destino/$programa/$programa.desktop" &&
      ok "$programa.desktop is valid" || falha "$programa.desktop is not valid"
    # The PNG signature, then the width and height of its header: 128 x 128.
    assinatura=$(head -c 8 "$destino/$programa/$nome.png" | od -An -tx1 | xargs)
    tamanho=$(od -An -tu1 -j16 -N8 "$destino/$programa/$nome.png" | xargs)
    [ "$assinatura" = "89 50 4e 47 0d 0a 1a 0a" ] && [ "$tamanho" = "0 0 0 128 0 0 0 128" ] &&
      ok "$nome.png is a 128 x 128 PNG" || falha "$nome.png is not a 128 x 128 PNG"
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
  [ -f "$HOME/.local/share/icons/hicolor/128x128/apps/quadrel.png" ] &&
    ok "the menu entry's icon was installed" || falha "no icon installed for the menu entry"
  desktop-file-validate "$atalho" && ok "the installed menu entry is valid" ||
    falha "the installed menu entry is not valid"
  preparar_quadrel
  timeout "$ESPERA" gio launch "$atalho" >"$outra/gio.log" 2>&1 || true
  confere_quadrel "from the installed menu entry"
  "$destino/Quadrel/quadrel" --remover-atalho
  [ ! -e "$atalho" ] && ok "the menu entry was removed" || falha "the menu entry is still there"

  rm -f "$ultimo" "$registro"
  echo "$falhas failures"
  exit $((falhas > 0))
fi

# ---------------------------------------------------------------------------
# Outside: build, install, pack, unpack, then the checks in the namespace.
if [ "${1:-}" = --skip-install ]; then
  shift
else
  instalar_dependencias "${PACOTES_RELEASE[@]}"
fi
construcao=$(realpath -m "${1:-$RAIZ/build}")
compilar "$construcao" -DQUADREL_WERROR=ON

temporaria=$(mktemp -d /tmp/quadrel-release.XXXXXX)
trap 'rm -rf "$temporaria"' EXIT

echo "== release: cmake --install"
for programa in Quadrel Probel; do
  cmake --install "$construcao" --prefix "$temporaria/instalado" --component "$programa" >/dev/null
done
for esperado in Quadrel/Quadrel Quadrel/quadrel Quadrel/Quadrel.hlp Quadrel/Config \
  Quadrel/Quadrel.desktop Quadrel/quadrel.png Quadrel/pacotes-debian.txt \
  Probel/Probel Probel/probel Probel/Probel.hlp Probel/libVexa800.so Probel/Probel.desktop \
  Probel/probel.png Probel/pacotes-debian.txt; do
  [ -e "$temporaria/instalado/$esperado" ] || {
    echo "FAIL cmake --install left out $esperado"
    exit 1
  }
done

echo "== release: cpack"
rm -rf "$construcao/pacotes"
(cd "$construcao" && cpack >/dev/null)
destino="$temporaria/pasta do operador"
mkdir -p "$destino"
for programa in Quadrel Probel; do
  arquivo=$(ls "$construcao"/pacotes/"$programa"-*.tar.gz)
  echo "$arquivo"
  tar -xzf "$arquivo" -C "$destino"
  # The archive holds the same folder that cmake --install makes.
  diff -r "$temporaria/instalado/$programa" "$destino/$programa" >/dev/null || {
    echo "FAIL $arquivo differs from the installed folder"
    exit 1
  }
done

echo "== release: run from the unpacked folders, build tree hidden"
# An empty file system over the source tree (the build tree lies inside it
# or is given), in a namespace of its own: the programs and the checks see no
# build, and every process started in there ends with it.
ocultar=("$RAIZ")
[[ $construcao == "$RAIZ"/* ]] || ocultar+=("$construcao")
nao_root=()
[ "$(id -u)" -eq 0 ] || nao_root=(--map-root-user)
script=$(readlink -f "$0")
cp "$script" "$RAIZ/scripts/dependencias.sh" "$temporaria/"
timeout 300 unshare "${nao_root[@]}" --mount --pid --fork --mount-proc bash -c '
  set -e
  for pasta in "${@:3}"; do mount -t tmpfs vazio "$pasta"; done
  exec bash "$1/release.sh" --isolado "${@:2}"
' release "$temporaria" "$destino" "${ocultar[@]}"

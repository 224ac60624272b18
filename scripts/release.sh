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
# the menu entry the launcher installs. Every wait is bounded. This script
# makes the folders and the namespace; the checks inside are
# scripts/release-dentro.sh.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_RELEASE=(desktop-file-utils libglib2.0-bin binutils inotify-tools)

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
for programa in Quadrel Probel Leitura; do
  cmake --install "$construcao" --prefix "$temporaria/instalado" --component "$programa" >/dev/null
done
for esperado in Quadrel/Quadrel Quadrel/quadrel Quadrel/Quadrel.hlp Quadrel/Config \
  Quadrel/Quadrel.desktop Quadrel/quadrel.png Quadrel/pacotes-debian.txt \
  Probel/Probel Probel/probel Probel/Probel.hlp Probel/libVexa800.so Probel/Probel.desktop \
  Probel/probel.png Probel/pacotes-debian.txt \
  Leitura/Leitura Leitura/leitura Leitura/Leitura.hlp Leitura/libVexa800.so \
  Leitura/Leitura.desktop Leitura/leitura.png Leitura/pacotes-debian.txt; do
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
for programa in Quadrel Probel Leitura; do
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
# The checks run from a copy, since the tree they lie in is hidden in there.
cp "$RAIZ/scripts/release-dentro.sh" "$temporaria/"
# shellcheck disable=SC2016 # the inner shell expands its own arguments
timeout 300 unshare "${nao_root[@]}" --mount --pid --fork --mount-proc bash -c '
  set -e
  for pasta in "${@:3}"; do mount -t tmpfs vazio "$pasta"; done
  exec bash "$1/release-dentro.sh" "${@:2}"
' release "$temporaria" "$destino" "${ocultar[@]}"

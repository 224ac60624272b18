#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# skipping those already installed so that a second run costs seconds.
# Sourced by the scripts; usage: instalar_dependencias [extra packages...] (the
# base packages and those), or instalar_pacotes PACKAGES... (those alone).
set -euo pipefail

PACOTES_BASE=(
  g++ make cmake pkgconf googletest
  qt6-base-dev qt6-base-dev-tools libgl-dev
  qt6-translations-l10n fonts-liberation
  libxlsxwriter-dev
  # Beside fonts-liberation on every desktop with LibreOffice or Ghostscript:
  # the tests must pass with them installed too.
  fonts-liberation2 fonts-urw-base35
  # The report of lercartoes' cases (lercartoes/tests/casos) read back as text.
  poppler-utils
)

instalar_dependencias() {
  instalar_pacotes "${PACOTES_BASE[@]}" "$@"
}

# Installs the given Debian packages, those missing only.
instalar_pacotes() {
  local faltam=() p
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      faltam+=("$p")
    fi
  done
  [ ${#faltam[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltam[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${faltam[@]}"
}

# Configures and builds into the given folder with the given extra CMake options.
compilar() {
  local pasta=$1
  shift
  cmake -S "$RAIZ" -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$pasta" --parallel "$(nproc)"
}

RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

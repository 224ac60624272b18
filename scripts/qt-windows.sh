#!/usr/bin/env bash
# Builds Qt (qtbase only: Core, Gui, Widgets, Test, the Windows platform
# plug-in and styles) for 32-bit Windows with Debian's mingw-w64, once, into
# a cache outside the clone that every later run reuses:
#   scripts/qt-windows.sh [--skip-install]   builds what is missing; the last
#                                            line printed is the Qt prefix
#   scripts/qt-windows.sh --prefixo          prints the prefix of a finished
#                                            build, fails when there is none
# The source is Debian's qt6-base of the same version as the host's moc, rcc
# and uic (which the cross build uses), fetched through a private apt
# configuration under the cache (the machine's own sources stay as they are)
# and unpacked with Debian's patches, then ours (cmake/qt-windows/*.patch).
# The cache is ${XDG_CACHE_HOME:-~/.cache}/quadrel/qt-VERSION-i686-HASH, HASH
# taken from this script's recipe block, the patches and the toolchain file
# cmake/mingw-w64-i686-qt.cmake; its install/ is the prefix, used only once
# the build completed (the stamp file "pronto"). An interrupted run goes on
# where it stopped: a second run continues the Ninja build in build/.
# Installs nothing outside the cache except the Debian packages it needs.
# Time on two free cores: configure about 2 minutes, build 35 to 70 minutes;
# with the cache present, a second. Size: about 80 MB installed, some 2 GB
# of source and build folders (deletable once built). It takes every core:
# on a shared machine run it under `nice -n 19 ionice -c3`.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_QT_WINDOWS=(
  cmake ninja-build dpkg-dev patch
  g++-mingw-w64-i686-posix
  qt6-base-dev qt6-base-dev-tools
)

# >>> recipe: everything up to the end marker is part of the cache key.
QT_VERSAO=6.4.2
QT_PACOTE_FONTE=qt6-base
QT_TOOLCHAIN=cmake/mingw-w64-i686-qt.cmake
QT_PATCHES=cmake/qt-windows
# Off what the programs do not use; the bundled copies of the third-party
# libraries, so that the DLLs need nothing beside them but the compiler's
# runtime. INPUT_opengl=no, as FEATURE_opengl=OFF leaves dynamic OpenGL on.
# Debian's source lacks the wintab headers (tabletevent). Direct2D off: GDI
# fonts, Qt's default on Windows (our patches keep DirectWrite out with it).
# FEATURE_testlib keeps Qt Test; QT_BUILD_TESTS only concerns Qt's own tests.
QT_OPCOES=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_testlib=ON -DFEATURE_widgets=ON
  -DFEATURE_style_windows=ON -DFEATURE_style_fusion=ON
  -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF
  -DINPUT_opengl=no -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_androiddeployqt=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
)
# <<< recipe

chave() {
  {
    sed -n '/^# >>> recipe/,/^# <<< recipe/p' "$RAIZ/scripts/qt-windows.sh"
    cat "$RAIZ/$QT_TOOLCHAIN" "$RAIZ/$QT_PATCHES"/*.patch
  } | sha256sum | cut -c1-12
}

RAIZ_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quadrel
CACHE=$RAIZ_CACHE/qt-$QT_VERSAO-i686-$(chave)
PREFIXO=$CACHE/install
PRONTO=$CACHE/pronto

if [ "${1:-}" = --prefixo ]; then
  if [ ! -e "$PRONTO" ]; then
    echo "qt-windows: no finished build in $CACHE (run scripts/qt-windows.sh)" >&2
    exit 1
  fi
  echo "$PREFIXO"
  exit 0
fi
if [ -e "$PRONTO" ]; then
  echo "qt-windows: Qt $QT_VERSAO for 32-bit Windows, from the cache"
  echo "$PREFIXO"
  exit 0
fi

inicio_total=$SECONDS
LOGS=$CACHE/logs
mkdir -p "$LOGS"
# One run at a time per cache.
exec 9>"$CACHE/lock"
flock -n 9 || {
  echo "qt-windows: another run is building in $CACHE" >&2
  exit 1
}

# Runs one phase with its output in its log; says how long it took, or which
# phase failed and where its log is. The phase runs in a subshell of its own
# with -e, outside any condition: under an `if` or `||`, bash would ignore -e
# inside the phase's functions and go on past a failed step.
fase() {
  local nome=$1 log=$LOGS/$1.log inicio=$SECONDS estado
  shift
  echo "== qt-windows: $nome (log: $log)"
  echo "--- $(date -u '+%F %T UTC') $*" >>"$log"
  set +e
  (
    set -e
    "$@"
  ) >>"$log" 2>&1
  estado=$?
  set -e
  if [ "$estado" -ne 0 ]; then
    echo "qt-windows: phase '$nome' failed after $((SECONDS - inicio)) s; log: $log" >&2
    tail -n 25 "$log" >&2
    exit 1
  fi
  echo "== qt-windows: $nome done in $((SECONDS - inicio)) s"
}

if [ "${1:-}" != --skip-install ]; then
  fase pacotes instalar_pacotes "${PACOTES_QT_WINDOWS[@]}"
fi

# The host's tools must be the version built, and the source is the host's
# exact Debian version.
VERSAO_DEBIAN=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
if [[ $VERSAO_DEBIAN != "$QT_VERSAO"[+~-]* ]]; then
  echo "qt-windows: the host's Qt tools are $VERSAO_DEBIAN; this recipe builds $QT_VERSAO" >&2
  exit 1
fi

# The Debian suites the machine installs from, as deb-src entries: the lines
# of `apt-cache policy` naming a Debian archive, whatever the format of the
# machine's source files.
fontes_debian() {
  apt-cache policy | awk '
    $2 ~ /^[a-z]+:\/\// && $3 ~ /\/main$/ { uri = $2; suite = $3; sub(/\/main$/, "", suite); next }
    /^ *release / && /o=Debian,/ && uri != "" { print "deb-src " uri " " suite " main" }
    { uri = "" }' | sort -u
}

# Private apt state under the cache, shared by the recipes: its own source
# list, package lists and downloads.
APT=$RAIZ_CACHE/apt
APT_OPCOES=(
  -o "Dir::Etc::SourceList=$APT/sources.list" -o "Dir::Etc::SourceParts=-"
  -o "Dir::State::Lists=$APT/lists" -o "Dir::Cache=$APT/cache"
)
# As root apt downloads as the user _apt, who cannot enter a home folder.
[ "$(id -u)" -ne 0 ] || APT_OPCOES+=(-o APT::Sandbox::User=root)

baixar_fonte() {
  mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$DOWNLOAD"
  fontes_debian >"$APT/sources.list"
  if [ ! -s "$APT/sources.list" ]; then
    echo "no Debian archive among the machine's apt sources" >&2
    return 1
  fi
  cat "$APT/sources.list"
  apt-get "${APT_OPCOES[@]}" update
  (cd "$DOWNLOAD" && apt-get "${APT_OPCOES[@]}" source --download-only \
    "$QT_PACOTE_FONTE=$VERSAO_DEBIAN")
}

# Unpacks with Debian's patches and applies ours, into a temporary folder
# renamed when complete.
desempacotar() {
  rm -rf "$FONTE.tmp"
  dpkg-source --no-copy -x "$DSC" "$FONTE.tmp"
  local p
  for p in "$RAIZ/$QT_PATCHES"/*.patch; do
    echo "applying $p"
    patch -d "$FONTE.tmp" -p1 --forward --batch <"$p"
  done
  mv "$FONTE.tmp" "$FONTE"
}

DOWNLOAD=$RAIZ_CACHE/fontes/$QT_PACOTE_FONTE-$VERSAO_DEBIAN
DSC=$DOWNLOAD/${QT_PACOTE_FONTE}_${VERSAO_DEBIAN#*:}.dsc
FONTE=$CACHE/fonte
CONSTRUCAO=$CACHE/build
TOOLCHAIN=$CACHE/$(basename "$QT_TOOLCHAIN")
if [ ! -d "$FONTE" ]; then
  [ -e "$DSC" ] || fase download baixar_fonte
  fase fonte desempacotar
fi

# Qt's installed qt.toolchain.cmake loads the toolchain file it was built
# with by its path: a copy in the cache keeps the prefix usable when this
# clone moves or goes.
configurar() {
  rm -rf "$CONSTRUCAO"
  cp "$RAIZ/$QT_TOOLCHAIN" "$TOOLCHAIN"
  cmake -S "$FONTE" -B "$CONSTRUCAO" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$PREFIXO" "${QT_OPCOES[@]}"
  touch "$CONSTRUCAO/configurado"
}
[ -e "$CONSTRUCAO/configurado" ] || fase configure configurar

# Ninja picks up where an interrupted build stopped.
fase build cmake --build "$CONSTRUCAO" --parallel "$(nproc)"

instalar() {
  rm -rf "$PREFIXO"
  cmake --install "$CONSTRUCAO"
  echo "$QT_PACOTE_FONTE $VERSAO_DEBIAN" >"$PREFIXO/fonte-debian.txt"
  touch "$PRONTO"
}
fase install instalar

echo "== qt-windows: Qt $QT_VERSAO for 32-bit Windows built in $((SECONDS - inicio_total)) s"
echo "$PREFIXO"

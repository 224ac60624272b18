#!/usr/bin/env bash
# Builds, for 32-bit Windows with Debian's mingw-w64, once, into a cache
# outside the clone that every later run reuses: Qt (qtbase only: Core, Gui,
# Widgets, Test, the Windows, offscreen and minimal platform plug-ins and the
# styles), then libxlsxwriter (static, with Debian's zlib for mingw):
#   scripts/qt-windows.sh [--skip-install]   builds what is missing; the last
#                                            line printed is the Qt prefix
#   scripts/qt-windows.sh --prefixo          prints the Qt prefix of a
#                                            finished build, fails when none
#   scripts/qt-windows.sh --prefixo-xlsxwriter   the same for libxlsxwriter
# The sources are Debian's qt6-base of the same version as the host's moc,
# rcc and uic (which the cross build uses) and Debian's libxlsxwriter of the
# host's version, fetched through a private apt configuration under the
# cache (the machine's own sources stay as they are) and unpacked with
# Debian's patches, then ours (cmake/qt-windows/*.patch, for Qt).
# The caches are ${XDG_CACHE_HOME:-~/.cache}/quadrel/qt-VERSION-i686-HASH and
# .../xlsxwriter-VERSION-i686-HASH, HASH taken from the script's recipe block
# of each, Qt's patches and the toolchain file cmake/mingw-w64-i686-qt.cmake;
# the install/ of each is its prefix, used only once its build completed (the
# stamp file "pronto"). An interrupted run goes on where it stopped: a second
# run continues the Ninja build in build/.
# Installs nothing outside the caches except the Debian packages it needs.
# Time on two free cores: Qt's configure about 2 minutes, its build 35 to 70
# minutes (5 minutes on 15 cores), libxlsxwriter half a minute; with the
# caches present, a second. Size: about 80 MB installed, some 2 GB of source
# and build folders (deletable once built). It takes every core: on a shared
# machine run it under `nice -n 19 ionice -c3`.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

PACOTES_QT_WINDOWS=(
  cmake ninja-build dpkg-dev patch
  g++-mingw-w64-i686-posix
  qt6-base-dev qt6-base-dev-tools
  libxlsxwriter-dev libz-mingw-w64-dev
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

# >>> xlsxwriter recipe: up to its end marker, part of libxlsxwriter's key.
# Debian's build options, but static (nothing more to deploy), with the
# bundled minizip and MD5 (Debian has no mingw builds of those) and zlib
# linked in from Debian's libz-mingw-w64-dev; our patches open files by their
# UTF-8 names through Windows' wide functions with MinGW too.
XLSX_PACOTE_FONTE=libxlsxwriter
XLSX_PATCHES=cmake/xlsxwriter-windows
XLSX_OPCOES=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DUSE_SYSTEM_MINIZIP=OFF -DUSE_OPENSSL_MD5=OFF
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
  -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include
  -DZLIB_LIBRARY=/usr/i686-w64-mingw32/lib/libz.a
)
# <<< xlsxwriter recipe

# The key of one recipe: its block of this script, the toolchain file and
# its patches ($2).
chave() {
  {
    sed -n "/^# >>> $1/,/^# <<< $1/p" "$RAIZ/scripts/qt-windows.sh"
    cat "$RAIZ/$QT_TOOLCHAIN" "$RAIZ/$2"/*.patch
  } | sha256sum | cut -c1-12
}

# The exact Debian version of the source of an installed package.
versao_fonte() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null
}

RAIZ_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quadrel
CACHE=$RAIZ_CACHE/qt-$QT_VERSAO-i686-$(chave recipe "$QT_PATCHES")
PREFIXO=$CACHE/install
PRONTO=$CACHE/pronto
XLSX_VERSAO=$(versao_fonte libxlsxwriter-dev)
XLSX_CACHE=$RAIZ_CACHE/xlsxwriter-${XLSX_VERSAO:-none}-i686-$(chave "xlsxwriter recipe" "$XLSX_PATCHES")
XLSX_PREFIXO=$XLSX_CACHE/install
XLSX_PRONTO=$XLSX_CACHE/pronto

# Prints a finished prefix, or fails.
imprimir_prefixo() {
  if [ ! -e "$2" ]; then
    echo "qt-windows: no finished build in $1 (run scripts/qt-windows.sh)" >&2
    exit 1
  fi
  echo "$3"
  exit 0
}
case "${1:-}" in
--prefixo) imprimir_prefixo "$CACHE" "$PRONTO" "$PREFIXO" ;;
--prefixo-xlsxwriter) imprimir_prefixo "$XLSX_CACHE" "$XLSX_PRONTO" "$XLSX_PREFIXO" ;;
esac
if [ -e "$PRONTO" ] && [ -e "$XLSX_PRONTO" ]; then
  echo "qt-windows: Qt $QT_VERSAO and libxlsxwriter $XLSX_VERSAO for 32-bit Windows, from the cache"
  echo "$PREFIXO"
  exit 0
fi

inicio_total=$SECONDS

# Runs one phase with its output in its log (in $LOGS); says how long it
# took, or which phase failed and where its log is. The phase runs in a
# subshell of its own with -e, outside any condition: under an `if` or `||`,
# bash would ignore -e inside the phase's functions and go on past a failed
# step.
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

# Takes the lock of one cache (one run at a time per cache) and its logs.
entrar_cache() {
  LOGS=$1/logs
  mkdir -p "$LOGS"
  exec 9>"$1/lock"
  flock -n 9 || {
    echo "qt-windows: another run is building in $1" >&2
    exit 1
  }
}

if [ "${1:-}" != --skip-install ]; then
  LOGS=$RAIZ_CACHE/logs
  mkdir -p "$LOGS"
  fase pacotes instalar_pacotes "${PACOTES_QT_WINDOWS[@]}"
  XLSX_VERSAO=$(versao_fonte libxlsxwriter-dev)
  XLSX_CACHE=$RAIZ_CACHE/xlsxwriter-$XLSX_VERSAO-i686-$(chave "xlsxwriter recipe" "$XLSX_PATCHES")
  XLSX_PREFIXO=$XLSX_CACHE/install
  XLSX_PRONTO=$XLSX_CACHE/pronto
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

# Downloads the source package $1 of version $2 into the folder $3.
baixar_fonte() {
  mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$3"
  fontes_debian >"$APT/sources.list"
  if [ ! -s "$APT/sources.list" ]; then
    echo "no Debian archive among the machine's apt sources" >&2
    return 1
  fi
  cat "$APT/sources.list"
  apt-get "${APT_OPCOES[@]}" update
  (cd "$3" && apt-get "${APT_OPCOES[@]}" source --download-only "$1=$2")
}

# Unpacks the source package $1 with Debian's patches and applies ours (the
# patches in the folder $3, if given) into $2, through a temporary folder
# renamed when complete.
desempacotar() {
  rm -rf "$2.tmp"
  dpkg-source --no-copy -x "$1" "$2.tmp"
  local p
  for p in ${3:+"$RAIZ/$3"/*.patch}; do
    echo "applying $p"
    patch -d "$2.tmp" -p1 --forward --batch <"$p"
  done
  mv "$2.tmp" "$2"
}

# Fetches and unpacks the source package $1 of Debian version $2 into $3,
# with the patches in $4, unless done.
preparar_fonte() {
  local download=$RAIZ_CACHE/fontes/$1-$2
  local dsc=$download/${1}_${2#*:}.dsc
  [ ! -d "$3" ] || return 0
  [ -e "$dsc" ] || fase download baixar_fonte "$1" "$2" "$download"
  fase fonte desempacotar "$dsc" "$3" "${4:-}"
}

construir_qt() {
  entrar_cache "$CACHE"
  # The host's tools must be the version built, and the source is the host's
  # exact Debian version.
  local versao_debian
  versao_debian=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
  if [[ $versao_debian != "$QT_VERSAO"[+~-]* ]]; then
    echo "qt-windows: the host's Qt tools are $versao_debian; this recipe builds $QT_VERSAO" >&2
    exit 1
  fi
  FONTE=$CACHE/fonte
  CONSTRUCAO=$CACHE/build
  TOOLCHAIN=$CACHE/$(basename "$QT_TOOLCHAIN")
  preparar_fonte "$QT_PACOTE_FONTE" "$versao_debian" "$FONTE" "$QT_PATCHES"
  [ -e "$CONSTRUCAO/configurado" ] || fase configure configurar_qt
  # Ninja picks up where an interrupted build stopped.
  fase build cmake --build "$CONSTRUCAO" --parallel "$(nproc)"
  fase install instalar_qt
  echo "$QT_PACOTE_FONTE $versao_debian" >"$PREFIXO/fonte-debian.txt"
  touch "$PRONTO"
}

# Qt's installed qt.toolchain.cmake loads the toolchain file it was built
# with by its path: a copy in the cache keeps the prefix usable when this
# clone moves or goes.
configurar_qt() {
  rm -rf "$CONSTRUCAO"
  cp "$RAIZ/$QT_TOOLCHAIN" "$TOOLCHAIN"
  cmake -S "$FONTE" -B "$CONSTRUCAO" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$PREFIXO" "${QT_OPCOES[@]}"
  touch "$CONSTRUCAO/configurado"
}

instalar_qt() {
  rm -rf "$PREFIXO"
  cmake --install "$CONSTRUCAO"
}

construir_xlsxwriter() {
  if [ -z "$XLSX_VERSAO" ]; then
    echo "qt-windows: libxlsxwriter-dev is not installed; its version is the one built" >&2
    exit 1
  fi
  entrar_cache "$XLSX_CACHE"
  preparar_fonte "$XLSX_PACOTE_FONTE" "$XLSX_VERSAO" "$XLSX_CACHE/fonte" "$XLSX_PATCHES"
  fase build construir_instalar_xlsxwriter
  echo "$XLSX_PACOTE_FONTE $XLSX_VERSAO" >"$XLSX_PREFIXO/fonte-debian.txt"
  touch "$XLSX_PRONTO"
}

construir_instalar_xlsxwriter() {
  rm -rf "$XLSX_CACHE/build" "$XLSX_PREFIXO"
  cmake -S "$XLSX_CACHE/fonte" -B "$XLSX_CACHE/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$RAIZ/$QT_TOOLCHAIN" \
    -DCMAKE_INSTALL_PREFIX="$XLSX_PREFIXO" "${XLSX_OPCOES[@]}"
  cmake --build "$XLSX_CACHE/build" --parallel "$(nproc)"
  cmake --install "$XLSX_CACHE/build"
}

if [ ! -e "$PRONTO" ]; then
  construir_qt
fi
if [ ! -e "$XLSX_PRONTO" ]; then
  construir_xlsxwriter
fi

echo "== qt-windows: Qt $QT_VERSAO and libxlsxwriter $XLSX_VERSAO for 32-bit Windows ready in $((SECONDS - inicio_total)) s"
echo "$PREFIXO"

#!/usr/bin/env bash
# The 32-bit Windows deployment, from a build made against the Qt that
# scripts/qt-windows.sh keeps (there is no windeployqt in that Qt):
#   scripts/implantacao-windows.sh QT_PREFIX BUILD
#       BUILD/implantacao/: the four programs, the stand-in Vexa800.dll,
#       Qt's DLLs, the platforms/ and styles/ plug-ins, Qt's Portuguese
#       translations, the compiler's runtime DLLs, the help files, the
#       Config/ folder and the programs' icons; checked from its files; then
#       BUILD/Vexa800Programas-VERSION-win32.zip of it and the installer
#       BUILD/Vexa800Programas-VERSION-win32-instalar.exe (NSIS).
#   scripts/implantacao-windows.sh --dlls QT_PREFIX FOLDER
#       only the DLLs and plug-ins (Qt Test and the offscreen platform
#       included) into FOLDER, for the tests in BUILD/bin.
set -euo pipefail
RAIZ=$(cd "$(dirname "$0")/.." && pwd)

MINGW_GCC=/usr/lib/gcc/i686-w64-mingw32/12-posix
MINGW_LIB=/usr/i686-w64-mingw32/lib
TRADUCOES=/usr/share/qt6/translations
WINE_SISTEMA=/usr/lib/i386-linux-gnu/wine/i386-windows

# Qt's DLLs ($3: with Qt Test and the offscreen platform), the plug-ins and
# the compiler's runtime into $2.
copiar_dlls() {
  local qt=$1 destino=$2 testes=$3 modulo plataforma
  mkdir -p "$destino/platforms" "$destino/styles"
  for modulo in Core Gui Widgets ${testes:+Test}; do
    cp "$qt/bin/Qt6$modulo.dll" "$destino/"
  done
  for plataforma in qwindows ${testes:+qoffscreen}; do
    cp "$qt/plugins/platforms/$plataforma.dll" "$destino/platforms/"
  done
  cp "$qt/plugins/styles/"*.dll "$destino/styles/"
  cp "$MINGW_GCC/libgcc_s_dw2-1.dll" "$MINGW_GCC/libstdc++-6.dll" "$MINGW_LIB/libwinpthread-1.dll" \
    "$destino/"
}

if [ "${1:-}" = --dlls ]; then
  copiar_dlls "$2" "$3" sim
  exit 0
fi

QT=$1
BUILD=$(cd "$2" && pwd)
PASTA=$BUILD/implantacao
VERSAO=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
NOME=Vexa800Programas-$VERSAO-win32

rm -rf "$PASTA"
mkdir -p "$PASTA/Config" "$PASTA/translations"
cp "$BUILD/bin/Quadrel.exe" "$BUILD/bin/Probel.exe" "$BUILD/bin/Leitura.exe" \
  "$BUILD/bin/lercartoes.exe" "$BUILD/bin/Vexa800.dll" "$RAIZ/help/Quadrel.hlp" \
  "$RAIZ/help/Probel.hlp" "$RAIZ/help/Leitura.hlp" "$PASTA/"
# Without the debugging information of the build (RelWithDebInfo).
find "$PASTA" -maxdepth 1 \( -name '*.exe' -o -name '*.dll' \) -exec i686-w64-mingw32-strip --strip-debug {} +
copiar_dlls "$QT" "$PASTA" ''
# The .qm files are the same on every platform: the host's serve.
cp "$TRADUCOES/qtbase_pt_BR.qm" "$PASTA/translations/"
# Qt takes its folders from here: the translations below the programs, the
# plug-ins beside them.
printf '%s\r\n' '[Paths]' 'Prefix = .' 'Plugins = .' 'Translations = translations' >"$PASTA/qt.conf"

# Four little-endian bytes of $1.
le32() {
  printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) \
    $(($1 >> 24 & 255))
}
# The programs' icons, the 128-pixel pictures the Linux menus show too
# (packaging/*-128.png), each a .ico holding that one PNG picture.
fazer_icone() {
  local nome=$1 png
  png=$RAIZ/packaging/${nome,,}-128.png
  {
    printf '\x00\x00\x01\x00\x01\x00'
    printf '\x80\x80\x00\x00\x01\x00\x20\x00'
    printf '%b' "$(le32 "$(stat -c %s "$png")")" "$(le32 22)"
    cat "$png"
  } >"$PASTA/$nome.ico"
}
fazer_icone Quadrel
fazer_icone Probel
fazer_icone Leitura

# The folder checked from its files: every DLL that a program, a library or a
# plug-in imports is beside it or is one of Windows' own (those Wine
# provides); the programs are large-address aware; Probel, Leitura and lercartoes
# import the stand-in's seven functions by their undecorated names.
falhas=0
nos_arquivos() {
  find "$PASTA" -name '*.exe' -o -name '*.dll' | sort
}
while read -r arquivo; do
  while read -r dll; do
    # The API sets (api-ms-win-*) are names that Windows itself resolves.
    if [[ ${dll,,} != api-ms-win-* ]] && [[ ${dll,,} != ext-ms-win-* ]] &&
      [ ! -e "$(dirname "$arquivo")/$dll" ] && [ ! -e "$PASTA/$dll" ] &&
      [ -z "$(find "$PASTA" "$WINE_SISTEMA" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
      echo "FAIL ${arquivo#"$PASTA"/} needs $dll, which is not in the folder"
      falhas=1
    fi
  done < <(objdump -p "$arquivo" | awk '/DLL Name: / { print $3 }')
done < <(nos_arquivos)
sete="Cancela_Leitura Envia_Configuracao Finaliza Inicializa Le_Cartao Recebe_Cartao Testa_Comunicacao"
for programa in Quadrel Probel Leitura lercartoes; do
  if [[ $(objdump -p "$PASTA/$programa.exe") != *'large address aware'* ]]; then
    echo "FAIL $programa.exe is not large-address aware"
    falhas=1
  fi
done
for programa in Probel Leitura lercartoes; do
  nomes=$(objdump -p "$PASTA/$programa.exe" |
    awk '/DLL Name: / { dentro = ($3 == "Vexa800.dll"); linha = 0; next }
         dentro && NF == 0 { dentro = 0 }
         dentro && ++linha > 1 { print $NF }' | sort | xargs)
  if [ "$nomes" != "$sete" ]; then
    echo "FAIL $programa.exe imports from Vexa800.dll: '$nomes'; expected '$sete'"
    falhas=1
  fi
done
[ "$falhas" -eq 0 ] || exit 1
echo "implantacao: $(nos_arquivos | wc -l) programs and DLLs, each finding what it imports;" \
  "Probel, Leitura and lercartoes import the seven names; the programs are large-address aware"

rm -f "$BUILD/$NOME.zip"
(cd "$PASTA" && zip -qr -X "$BUILD/$NOME.zip" .)
echo "implantacao: $BUILD/$NOME.zip"

# What the installer puts in and its uninstaller takes out: the folder's
# files one by one, folders removed only when empty, deepest first.
LISTAS=$BUILD/instalador
rm -rf "$LISTAS"
mkdir -p "$LISTAS"
janela() { printf '%s' "${1//\//\\}"; }
(
  cd "$PASTA"
  find . -type d | sort | while read -r d; do
    d=${d#.}
    d=${d#/}
    echo "SetOutPath \"\$INSTDIR${d:+\\$(janela "$d")}\""
    find "./$d" -maxdepth 1 -type f | sort | while read -r f; do
      echo "File \"$PASTA/${f#./}\""
    done
  done
) >"$LISTAS/instalar.nsh"
(
  cd "$PASTA"
  find . -type f | sort | while read -r f; do
    echo "Delete \"\$INSTDIR\\$(janela "${f#./}")\""
  done
  find . -mindepth 1 -type d | sort -r | while read -r d; do
    echo "RMDir \"\$INSTDIR\\$(janela "${d#./}")\""
  done
) >"$LISTAS/desinstalar.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DPASTA="$PASTA" -DVERSAO="$VERSAO" -DLISTAS="$LISTAS" \
  -DSAIDA="$BUILD/$NOME-instalar.exe" "$RAIZ/packaging/windows/instalador.nsi"
echo "implantacao: $BUILD/$NOME-instalar.exe"

#!/usr/bin/env bash
# User-mode emulation of 32-bit x86, for hosts that run no 32-bit code (VM
# guests without the compatibility mode), sourced by scripts/windows.sh:
#   ativar_qemu_i386     qemu-user 10 from Debian's bookworm-backports (static
#                        binaries; Debian 12's own qemu 7.2 fails under Wine)
#                        fetched through a private apt configuration under the
#                        cache and unpacked there, the machine's sources and
#                        packages left as they are; i386 ELF registered with
#                        binfmt_misc (flag F: the interpreter is opened now, so
#                        it serves inside Wine's own processes) for this run
#   desativar_qemu_i386  removes that registration (at the end of the run)
# Needs root for binfmt_misc. Written for such hosts and not run on one here:
# the machine this was developed on runs 32-bit code.
set -euo pipefail

QEMU_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quadrel/qemu-user-bookworm-backports
QEMU_BINFMT=/proc/sys/fs/binfmt_misc
QEMU_NOME=quadrel-i386
QEMU_REGISTRADO=''

baixar_qemu() {
  local apt=$QEMU_CACHE/apt opcoes
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$QEMU_CACHE/debs"
  echo "deb http://deb.debian.org/debian bookworm-backports main" >"$apt/sources.list"
  opcoes=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  [ "$(id -u)" -ne 0 ] || opcoes+=(-o APT::Sandbox::User=root)
  apt-get "${opcoes[@]}" update -q
  (cd "$QEMU_CACHE/debs" && apt-get "${opcoes[@]}" download qemu-user)
  rm -rf "$QEMU_CACHE/raiz.tmp"
  dpkg-deb -x "$(find "$QEMU_CACHE/debs" -name 'qemu-user_*.deb' | sort | tail -n1)" \
    "$QEMU_CACHE/raiz.tmp"
  mv "$QEMU_CACHE/raiz.tmp" "$QEMU_CACHE/raiz"
}

ativar_qemu_i386() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "qemu-i386: registering an interpreter with binfmt_misc needs root" >&2
    return 1
  fi
  [ -x "$QEMU_CACHE/raiz/usr/bin/qemu-i386" ] || baixar_qemu
  local qemu=$QEMU_CACHE/raiz/usr/bin/qemu-i386
  "$qemu" --version | head -n1
  [ -e "$QEMU_BINFMT/register" ] || mount -t binfmt_misc binfmt_misc "$QEMU_BINFMT"
  [ ! -e "$QEMU_BINFMT/$QEMU_NOME" ] || echo -1 >"$QEMU_BINFMT/$QEMU_NOME"
  # The ELF header of a 32-bit x86 executable or shared object.
  printf '%s' ":$QEMU_NOME:M::\\x7fELF\\x01\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x02\\x00\\x03\\x00:\\xff\\xff\\xff\\xff\\xff\\xfe\\xfe\\x00\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xfe\\xff\\xff\\xff:$qemu:F" \
    >"$QEMU_BINFMT/register"
  QEMU_REGISTRADO=sim
  trap desativar_qemu_i386 EXIT
  if ! hospedeiro_roda_32bits; then
    echo "qemu-i386: the i386 test program does not run through $qemu" >&2
    return 1
  fi
  echo "qemu-i386: i386 programs run through $qemu for this run"
}

desativar_qemu_i386() {
  if [ -n "$QEMU_REGISTRADO" ] && [ -e "$QEMU_BINFMT/$QEMU_NOME" ]; then
    echo -1 >"$QEMU_BINFMT/$QEMU_NOME"
  fi
  QEMU_REGISTRADO=''
  encerrar_ambiente
}

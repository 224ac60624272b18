#!/usr/bin/env bash
# User-mode emulation of 32-bit x86, for hosts that run no 32-bit code (VM
# guests without the compatibility mode), sourced by scripts/windows.sh:
#   ativar_qemu_i386     qemu-user 10 from Debian's bookworm-backports (static
#                        binaries; Debian 12's own qemu 7.2 fails under Wine)
#                        fetched through a private apt configuration under the
#                        cache and unpacked there, the machine's sources and
#                        packages left as they are; then every i386 program
#                        that Wine starts runs through it (see below)
#   desativar_qemu_i386  undoes that (at the end of the run)
# Where the kernel keeps a binfmt_misc table per user namespace (Linux 6.7
# on), each `wine` of the run starts in a user and mount namespace of its own
# with a private table, in which i386 ELF is registered to that qemu with flag
# F (the interpreter is opened at registration, so it serves inside Wine's own
# processes, and F takes priority over the kernel's native loader): no root
# needed, nothing left registered when the run dies, the other processes of
# the machine untouched. `wine` and `wine-stable` in PATH go through
#   qemu-i386.sh --executar PROGRAM [ARGUMENTS...]
# which runs PROGRAM so (Debian's wine starts its 32-bit loader first even for
# a 64-bit program: the run's 64-bit part needs it too). That also makes the
# emulation testable on a host that runs 32-bit code (QUADREL_EMULAR_I386=1
# in scripts/windows.sh). Without user namespaces the machine-wide table is
# used, as root, and only on a host that runs no 32-bit code itself (there it
# changes no other program).
set -euo pipefail

QEMU_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quadrel/qemu-user-bookworm-backports
QEMU_I386=$QEMU_CACHE/raiz/usr/bin/qemu-i386
QEMU_BINFMT=/proc/sys/fs/binfmt_misc
QEMU_NOME=quadrel-i386
QEMU_SCRIPT=$(realpath "${BASH_SOURCE[0]}")
QEMU_REGISTRADO=''
QEMU_CAMINHOS=''

# Registers i386 ELF (the ELF header of a 32-bit x86 executable or shared
# object) to the qemu in the binfmt_misc table mounted at QEMU_BINFMT.
registrar_i386() {
  printf '%s' ":$QEMU_NOME:M::\\x7fELF\\x01\\x01\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x02\\x00\\x03\\x00:\\xff\\xff\\xff\\xff\\xff\\xfe\\xfe\\x00\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xff\\xfe\\xff\\xff\\xff:$QEMU_I386:F" \
    >"$QEMU_BINFMT/register"
}

# Run as a command: PROGRAM in a namespace of its own with its own table.
# The user namespace maps the caller to root (mounting needs it), then a
# nested one maps it back to the caller's own ids when those are not root,
# so that Wine finds its prefix and its wineserver's folder as its own.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  case ${1:-} in
  --executar)
    shift
    exec unshare --user --map-root-user --mount -- "$QEMU_SCRIPT" --dentro "$(id -u)" "$(id -g)" "$@"
    ;;
  --dentro)
    uid=$2 gid=$3
    shift 3
    mount -t binfmt_misc binfmt_misc "$QEMU_BINFMT"
    registrar_i386
    [ "$uid" -eq 0 ] || exec unshare --user --map-user="$uid" --map-group="$gid" -- "$@"
    exec "$@"
    ;;
  *)
    echo "usage: $0 --executar PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
  esac
fi

baixar_qemu() {
  local apt=$QEMU_CACHE/apt opcoes
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$QEMU_CACHE/debs"
  echo "deb http://deb.debian.org/debian bookworm-backports main" >"$apt/sources.list"
  opcoes=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  [ "$(id -u)" -ne 0 ] || opcoes+=(-o APT::Sandbox::User=root)
  apt-get "${opcoes[@]}" update -q
  (cd "$QEMU_CACHE/debs" && apt-get "${opcoes[@]}" download qemu-user)
  rm -rf "$QEMU_CACHE/raiz.tmp" "$QEMU_CACHE/raiz"
  dpkg-deb -x "$(find "$QEMU_CACHE/debs" -name 'qemu-user_*.deb' | sort | tail -n1)" \
    "$QEMU_CACHE/raiz.tmp"
  mv "$QEMU_CACHE/raiz.tmp" "$QEMU_CACHE/raiz"
}

# True when this kernel gives a user namespace its own binfmt_misc table.
espaco_com_tabela_propria() {
  unshare --user --map-root-user --mount -- sh -c \
    "mount -t binfmt_misc binfmt_misc $QEMU_BINFMT && test -e $QEMU_BINFMT/register" 2>/dev/null
}

# Proves that an i386 program really runs through the qemu: a static i386 ELF
# that sleeps a second and exits with 42 (as --32, ld -m elf_i386) is started
# by "$@" PROGRAM; while it sleeps its process's executable must be the qemu
# (natively it would be the program itself), then it must end with 42.
confere_emulacao() {
  local pasta pid visto exe='' estado=0
  pasta=$(mktemp -d)
  # shellcheck disable=SC2016 # assembler, not shell
  printf '%s\n' '.globl _start' '_start:' '  movl $162, %eax' '  movl $espera, %ebx' \
    '  xorl %ecx, %ecx' '  int $0x80' '  movl $1, %eax' '  movl $42, %ebx' '  int $0x80' \
    '.data' 'espera: .long 1, 0' >"$pasta/t.s"
  as --32 -o "$pasta/t.o" "$pasta/t.s" && ld -m elf_i386 -o "$pasta/t" "$pasta/t.o"
  "$@" "$pasta/t" &
  pid=$!
  for _ in $(seq 40); do
    visto=$(readlink "/proc/$pid/exe" 2>/dev/null) || break
    exe=$visto
    [ "$exe" != "$QEMU_I386" ] || break
    sleep 0.02
  done
  wait "$pid" || estado=$?
  rm -rf "$pasta"
  if [ "$exe" != "$QEMU_I386" ] || [ "$estado" -ne 42 ]; then
    echo "qemu-i386: the i386 test program did not run through $QEMU_I386" \
      "(its process ran ${exe:-nothing}, exit status $estado)" >&2
    return 1
  fi
}

ativar_qemu_i386() {
  [ -x "$QEMU_I386" ] || baixar_qemu
  "$QEMU_I386" --version | head -n1
  # The emulated processor has no AVX (qemu's default model has AVX2): now
  # and then, in tests that pass alone, qemu raised an illegal instruction
  # at an AVX2 masked load (vpmaskmovd) of Qt's raster blending; without
  # AVX Qt takes its SSE4 code. Read by every qemu the run starts.
  export QEMU_CPU=${QEMU_CPU:-Nehalem}
  if espaco_com_tabela_propria; then
    # wine and wine-stable (which wineboot and the other wine tools call) in
    # PATH start the real ones through --executar.
    QEMU_CAMINHOS=$(mktemp -d)
    local nome real
    for nome in wine wine-stable; do
      real=$(command -v "$nome")
      printf '#!/bin/sh\nexec "%s" --executar "%s" "$@"\n' "$QEMU_SCRIPT" "$real" >"$QEMU_CAMINHOS/$nome"
      chmod +x "$QEMU_CAMINHOS/$nome"
    done
    export PATH=$QEMU_CAMINHOS:$PATH
    trap desativar_qemu_i386 EXIT
    confere_emulacao "$QEMU_SCRIPT" --executar
    echo "qemu-i386: each wine of this run starts in a user namespace of its own whose" \
      "binfmt_misc table sends i386 programs to $QEMU_I386 (checked: the i386 test program's" \
      "process was qemu); the machine-wide table is untouched"
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "qemu-i386: no binfmt_misc table per user namespace here, and the machine-wide one" \
      "needs root" >&2
    return 1
  fi
  if hospedeiro_roda_32bits; then
    # There the registration would send every 32-bit program of the machine
    # (other users' Wine included) through the emulator.
    echo "qemu-i386: no binfmt_misc table per user namespace here: this host runs 32-bit code," \
      "so the emulation is not forced through the machine-wide table" >&2
    return 1
  fi
  [ -e "$QEMU_BINFMT/register" ] || mount -t binfmt_misc binfmt_misc "$QEMU_BINFMT"
  [ ! -e "$QEMU_BINFMT/$QEMU_NOME" ] || echo -1 >"$QEMU_BINFMT/$QEMU_NOME"
  registrar_i386
  QEMU_REGISTRADO=sim
  trap desativar_qemu_i386 EXIT
  confere_emulacao env
  echo "qemu-i386: no binfmt_misc table per user namespace here: i386 programs run through" \
    "$QEMU_I386 by the machine-wide table for this run (removed at its end)"
}

desativar_qemu_i386() {
  if [ -n "$QEMU_REGISTRADO" ] && [ -e "$QEMU_BINFMT/$QEMU_NOME" ]; then
    echo -1 >"$QEMU_BINFMT/$QEMU_NOME"
  fi
  QEMU_REGISTRADO=''
  encerrar_ambiente
  if [ -n "$QEMU_CAMINHOS" ]; then
    rm -rf "$QEMU_CAMINHOS"
  fi
  QEMU_CAMINHOS=''
}

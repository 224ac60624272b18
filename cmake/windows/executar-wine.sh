#!/usr/bin/env bash
# CTest's emulator for the Windows cross build: runs one test program under
# Wine and judges it by its exit code and by the result file it was asked to
# write (Qt Test's "-o FILE,txt", GoogleTest's "--gtest_output=xml:FILE"):
# under Wine a program can end with status 0 after a crash or a dialog that
# nobody saw, so the run passes only when the file is complete and counts no
# failure.
#   executar-wine.sh PROGRAM.exe [ARGUMENTS...]
# Runs with the environment's WINEPREFIX and wine (WINE, by default "wine").
set -uo pipefail

qt='' gtest=''
argumentos=("$@")
for ((i = 1; i < ${#argumentos[@]}; i++)); do
  case ${argumentos[i]} in
  -o) [[ -n $qt || ${argumentos[i + 1]:-} != *,txt ]] || qt=${argumentos[i + 1]%,txt} ;;
  --gtest_output=xml:*) gtest=${argumentos[i]#--gtest_output=xml:} ;;
  esac
done
for arquivo in "$qt" "$gtest"; do
  [ -z "$arquivo" ] || rm -f "$arquivo"
done

# Wine hands no QT_ variable of the host to a Windows program (they are meant
# for the host's Qt), only its WINE-prefixed copy: the tests' platform
# (QT_QPA_PLATFORM=offscreen) goes through that way.
while IFS='=' read -r nome _; do
  [ -n "$nome" ] || continue
  copia=WINE$nome
  [ -n "${!copia:-}" ] || export "$copia=${!nome}"
done < <(env | grep -E '^QT_[A-Z0-9_]*=' || true)

${WINE:-wine} "$@"
estado=$?

# The result file is the program's report (under Wine a Windows program's
# own output to the terminal can be lost): shown whole on a failure.
falha() {
  [ -z "$qt" ] || [ ! -s "$qt" ] || cat "$qt"
  echo "executar-wine: $*" >&2
  exit 1
}
[ "$estado" -eq 0 ] || falha "exit status $estado"
if [ -n "$qt" ]; then
  [ -s "$qt" ] || falha "no result file $qt"
  grep -q '^\*\{9\} Finished testing of ' "$qt" || falha "$qt is incomplete (the program stopped)"
  grep -Eq '^Totals: [0-9]+ passed, 0 failed, ' "$qt" || falha "$qt counts failures"
  ! grep -Eq '^Totals: 0 passed, 0 failed, 0 skipped' "$qt" || falha "$qt counts no test"
fi
if [ -n "$gtest" ]; then
  [ -s "$gtest" ] || falha "no result file $gtest"
  grep -q '</testsuites>' "$gtest" || falha "$gtest is incomplete (the program stopped)"
  grep -Eq '<testsuites tests="[1-9][0-9]*" failures="0" disabled="[0-9]+" errors="0"' "$gtest" ||
    falha "$gtest counts failures or no test"
fi
[ -z "$qt" ] || grep '^Totals: ' "$qt"
exit 0

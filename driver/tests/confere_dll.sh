#!/usr/bin/env bash
# Checks the Windows build of the stand-in library from its files alone, so
# that it holds even where the executables cannot run (32-bit Windows code on a
# machine without 32-bit Wine):
#   confere_dll.sh OBJDUMP NM Vexa800.dll programa.exe
# - the library exports exactly the seven undecorated names;
# - the program imports those very names from it (its import library maps the
#   decorated stdcall references onto them);
# - the library needs only the system's DLLs: no Qt, no compiler runtime;
# - 32-bit: each function was compiled with the standard calling convention
#   and one 32-bit slot per argument (Inicializa@4 ... Envia_Configuracao@8).
set -euo pipefail
objdump=$1 nm=$2 dll=$3 exe=$4

falhou=0
comparar() { # what, expected, found
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n  expected: %s\n  found:    %s\n' "$1" "$2" "$3"
    falhou=1
  else
    printf 'ok   %s: %s\n' "$1" "$3"
  fi
}

sete="Cancela_Leitura Envia_Configuracao Finaliza Inicializa Le_Cartao Recebe_Cartao Testa_Comunicacao"

exportados=$("$objdump" -p "$dll" |
  sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | awk 'NR > 1 && NF { print $NF }' | sort | xargs)
comparar "exported names" "$sete" "$exportados"

# The import table lists, per DLL, a header line, a column line and then one
# line per imported name, up to an empty line.
importados=$("$objdump" -p "$exe" |
  awk '/DLL Name: / { dentro = ($3 == "Vexa800.dll"); linha = 0; next }
       dentro && NF == 0 { dentro = 0 }
       dentro && ++linha > 1 { print $NF }' | sort | xargs)
comparar "names the program imports" "$sete" "$importados"

dlls=$("$objdump" -p "$dll" | awk '/DLL Name: / { print tolower($3) }' | sort -u | xargs)
estranhas=$(tr ' ' '\n' <<<"$dlls" | grep -Ev '^(kernel32|user32|msvcrt|advapi32|ucrtbase|api-ms-win-.*)\.dll$' | xargs || true)
comparar "DLLs outside the system that the library needs" "" "$estranhas"

if "$objdump" -f "$dll" | grep -q 'file format pei-i386'; then
  decorados=$("$nm" "$dll" | awk '$2 == "T" { print $3 }' |
    grep -E '^_(Cancela_Leitura|Envia_Configuracao|Finaliza|Inicializa|Le_Cartao|Recebe_Cartao|Testa_Comunicacao)@[0-9]+$' |
    sort | xargs || true)
  comparar "stdcall functions (argument bytes)" \
    "_Cancela_Leitura@0 _Envia_Configuracao@8 _Finaliza@0 _Inicializa@4 _Le_Cartao@4 _Recebe_Cartao@4 _Testa_Comunicacao@4" \
    "$decorados"
fi
exit $falhou

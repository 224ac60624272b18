#!/usr/bin/env bash
# Installs what is missing, builds and starts one of the programs:
#   scripts/run.sh Quadrel     the card-layout configurator
#   scripts/run.sh Probel      the reader test program (with the stand-in reader)
#   scripts/run.sh Leitura     read, review and grade a session (with the stand-in reader)
# Without a display, run it under Xvfb: xvfb-run -a scripts/run.sh Quadrel
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

programa=${1:-Quadrel}
case "$programa" in
  Quadrel | Probel | Leitura) ;;
  *) echo "uso: $0 Quadrel|Probel|Leitura" >&2; exit 2 ;;
esac

instalar_dependencias
compilar "$RAIZ/build"
# Started from its own folder, as an operator would: the configurator finds
# its help file, its Config folder and its last-file record there.
cd "$RAIZ/build/bin"
exec "./$programa"

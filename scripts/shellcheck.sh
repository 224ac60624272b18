#!/usr/bin/env bash
# Runs shellcheck on the project's shell scripts; any finding fails:
#   scripts/shellcheck.sh
# The scripts: every *.sh under scripts/, driver/tests/ and cmake/, .ci/run, and the
# templates in packaging/ that are shell scripts (their @NAME@ placeholders
# read as plain words). The settings are in .shellcheckrc.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_pacotes shellcheck
cd "$RAIZ"
mapfile -t scripts < <(find scripts driver/tests cmake -name '*.sh' | sort)
scripts+=(.ci/run)
for modelo in packaging/*.in; do
  if [[ $(head -n1 "$modelo") == '#!'*sh ]]; then scripts+=("$modelo"); fi
done
shellcheck "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no findings"

#!/usr/bin/env bash
# Regenerates the README's screenshots from the real windows, under Xvfb:
# each program is started from its build folder as an operator would.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_dependencias xvfb xauth xdotool imagemagick
compilar "$RAIZ/build"

capturar() { # program, output picture
  local programa=$1 saida=$2
  (
    cd "$RAIZ/build/bin"
    rm -f Cfg.inf # the configurator shows its default card
    xvfb-run -a -s "-screen 0 1024x640x24" bash -c "
      ./$programa & pid=\$!
      for _ in \$(seq 50); do
        id=\$(xdotool search --name '^$programa - Orvale\$' 2>/dev/null | head -n1) && [ -n \"\$id\" ] && break
        sleep 0.2
      done
      sleep 1
      import -window \"\$id\" '$saida'
      kill \$pid"
  )
  echo "$saida"
}

capturar Quadrel "$RAIZ/docs/quadrel.png"
if [ -x "$RAIZ/build/bin/Probel" ]; then
  capturar Probel "$RAIZ/docs/probel.png"
fi

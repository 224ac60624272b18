#!/usr/bin/env bash
# Regenerates the README's screenshots, docs/quadrel.png and docs/probel.png,
# from the real windows: the end-to-end run (scripts/e2e.sh) takes them once
# its checks have passed, the configurator showing the layout it built and
# reopened, the test program the last card of its deck; and docs/relatorio.png,
# the first page of the report the run checks.
set -euo pipefail
exec "$(dirname "$0")/e2e.sh" --capturas "$(cd "$(dirname "$0")/.." && pwd)/docs"

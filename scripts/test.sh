#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then the end-to-end
# run of both programs in a real X window (scripts/e2e.sh); then the unit tests
# once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

instalar_dependencias
export QT_QPA_PLATFORM=offscreen

echo "== build"
compilar "$RAIZ/build" -DQUADREL_WERROR=ON
(cd "$RAIZ/build" && ctest --output-on-failure --timeout 300)

echo "== end to end, in a real X window"
# Every wait inside has its own limit; this one bounds the whole run.
timeout --kill-after=30 900 "$RAIZ/scripts/e2e.sh"

echo "== build with sanitizers"
compilar "$RAIZ/build-asan" -DQUADREL_WERROR=ON -DQUADREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
(cd "$RAIZ/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600)

echo "== fuzz"
"$RAIZ/scripts/fuzz.sh" 30

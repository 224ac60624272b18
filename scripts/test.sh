#!/usr/bin/env bash
# Installs what is missing, checks the shell scripts with shellcheck, builds
# and runs every test; then tests the release folders and the Debian package,
# and runs both programs end to end in a real X window; then the unit tests
# once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer;
# then a short fuzz run of the configuration-file reader and the card
# decoder; last, the suite cross-compiled for Windows and tested under Wine
# (scripts/windows.sh: the whole 32-bit suite, its deployment and installer
# with the Qt cache of scripts/qt-windows.sh; without it, under CI=true, the
# parts without Qt and a line saying what was not tested).
set -euo pipefail
source "$(dirname "$0")/dependencias.sh"

inicio=$SECONDS
fase=$SECONDS
# Prints how long the phase that just ended took.
tempo() {
  echo "== ($1: $((SECONDS - fase)) s)"
  fase=$SECONDS
}

instalar_dependencias
export QT_QPA_PLATFORM=offscreen
tempo "installing packages"

echo "== shellcheck"
"$RAIZ/scripts/shellcheck.sh"
tempo "shellcheck"

echo "== build"
compilar "$RAIZ/build" -DQUADREL_WERROR=ON
tempo "build"
(cd "$RAIZ/build" && ctest --output-on-failure --timeout 300)
tempo "tests"

echo "== release folders"
"$RAIZ/scripts/release.sh" "$RAIZ/build"
tempo "release folders"

echo "== Debian package"
# Installs the package on this machine, runs it, and purges it again.
"$RAIZ/scripts/pacotes.sh" "$RAIZ/build"
tempo "Debian package"

echo "== end to end, in a real X window"
# Every wait inside has its own limit; this one bounds the whole run. Input
# through a real X screen depends on timing (rarely, a typed accented letter
# is lost or a program cannot reach the screen at its start): a failed run is
# tried once more, the first one's files kept in build/e2e-primeira/.
if ! timeout --kill-after=30 900 "$RAIZ/scripts/e2e.sh"; then
  echo "== end to end failed once: again (the first run's files are in build/e2e-primeira/)"
  rm -rf "$RAIZ/build/e2e-primeira"
  cp -r "$RAIZ/build/e2e" "$RAIZ/build/e2e-primeira" 2>/dev/null || true
  timeout --kill-after=30 900 "$RAIZ/scripts/e2e.sh"
fi
tempo "end to end"

echo "== build with sanitizers"
compilar "$RAIZ/build-asan" -DQUADREL_WERROR=ON -DQUADREL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
tempo "build with sanitizers"
(cd "$RAIZ/build-asan" && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 600)
tempo "tests with sanitizers"

echo "== fuzz"
"$RAIZ/scripts/fuzz.sh" 30
tempo "fuzz"

echo "== windows"
"$RAIZ/scripts/windows.sh"
tempo "windows"

echo "== test.sh finished in $(((SECONDS - inicio) / 60)) min $(((SECONDS - inicio) % 60)) s"

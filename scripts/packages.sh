#!/usr/bin/env bash
# Installs the Debian packages the studio needs to build, test and run.
# Sourced by setup.sh and test.sh; does nothing when everything is there.
set -euo pipefail

STUDIO_PACKAGES=(cmake g++ make ccache pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libsqlite3-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
    locales xvfb xauth openbox clang libclang-rt-14-dev
    fonts-dejavu-core)

missing=()
for p in "${STUDIO_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale test needs a German locale.
# (grep without -q reads all of locale's output, so no SIGPIPE can fail the
# pipeline under pipefail.)
if ! locale -a 2>/dev/null | grep -i '^de_DE\.utf-\?8$' >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
    $SUDO locale-gen >/dev/null
fi

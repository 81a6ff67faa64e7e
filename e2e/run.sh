#!/usr/bin/env bash
# Runs the end-to-end tests: the test program in a virtual X display with a
# window manager, a private D-Bus session and a keyring, driven through
# WebKitWebDriver.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "no end-to-end tests yet"

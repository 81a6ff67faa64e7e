#!/usr/bin/env bash
# Sets up and builds Inkmeadow, then opens it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/inkmeadow

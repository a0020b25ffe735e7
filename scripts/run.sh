#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target corvane
exec build/default/src/app/corvane "$@"

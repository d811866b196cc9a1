#!/usr/bin/env bash
# Installs what is missing, builds the release preset and starts the game.
# Arguments are passed to the game (see README.md for its options).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
tools/setup/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/bin/pitchquiz "$@"

#!/usr/bin/env bash
# Installs what is missing, builds one preset (release by default) and runs every test.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
preset="${1:-release}"
tools/setup/install-deps.sh
cmake --preset "$preset" -DPQ_WERROR="${PQ_WERROR:-OFF}" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"

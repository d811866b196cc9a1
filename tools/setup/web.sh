#!/usr/bin/env bash
# Builds the game as a web page on a fresh Debian 12 machine: the project's
# packages, the web tools and libraries (web-deps.sh, cached in the user's
# cache folder), the page (web preset, into build/web/bin/web) and the server
# that serves it (release preset). With --serve it then serves the page and the
# board on 127.0.0.1:8080 (arguments after --serve go to the server).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
tools/setup/install-deps.sh
prefix=$(tools/setup/web-deps.sh)
cmake --preset web -DPQ_WEB_PREFIX="$prefix" >/dev/null
cmake --build --preset web
cmake --preset release >/dev/null
cmake --build --preset release --target pitchquiz-leaderboard
echo "web: the page is in build/web/bin/web; serve it with the board:"
echo "  build/release/bin/pitchquiz-leaderboard --web build/web/bin/web --store sqlite:build/web/board.db --init assets/leaderboard/house.json"
if [ "${1:-}" = "--serve" ]; then
  shift
  exec build/release/bin/pitchquiz-leaderboard --web build/web/bin/web --store sqlite:build/web/board.db \
    --init assets/leaderboard/house.json "$@"
fi

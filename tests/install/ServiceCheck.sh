#!/bin/sh
# ServiceCheck.sh PREFIX WORK: starts the installed server the way its systemd
# unit does (ExecStart with --config and the installed configuration file),
# with only the folders the unit would create (state, logs) and the port moved
# into WORK, then checks it answers on loopback with the seeded board, that
# SIGHUP makes it reopen a rotated access log, and that SIGTERM stops it with
# exit status 0.
set -eu
prefix=$1
work=$2
rm -rf "$work"
mkdir -p "$work/state" "$work/logs"
unit="$prefix/lib/systemd/system/pitchquiz-leaderboard.service"
config="$prefix/etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf"
grep -q '^ExecStart=/usr/bin/pitchquiz-leaderboard --config /etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf$' "$unit"

"$prefix/bin/pitchquiz-leaderboard" --config "$config" --listen 127.0.0.1:0 --port-file "$work/port" \
  --store "sqlite:$work/state/leaderboard.db" --access-log "$work/logs/access.log" \
  --init "$prefix/share/pitchquiz-leaderboard/house.json" >"$work/server.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; }
trap stop EXIT
i=0
while [ ! -s "$work/port" ]; do
  i=$((i + 1))
  if [ $i -gt 100 ] || ! kill -0 "$pid" 2>/dev/null; then
    echo "the server did not start:"; cat "$work/server.log"; exit 1
  fi
  sleep 0.1
done
port=$(cat "$work/port")
top='zan21.json?orderBy=%22score%22&limitToLast=25'
board=$(curl -sf "http://127.0.0.1:$port/$top")
case "$board" in
  *'"username":"Golazo Gus"'*) ;;
  *) echo "the board is not the seeded one: $board"; exit 1 ;;
esac

# logrotate without copytruncate: rename, then SIGHUP (ExecReload).
mv "$work/logs/access.log" "$work/logs/access.log.1"
kill -HUP "$pid"
i=0
until grep -q "rules reloaded" "$work/server.log"; do
  i=$((i + 1)); [ $i -le 50 ] || { echo "no reload after SIGHUP:"; cat "$work/server.log"; exit 1; }
  sleep 0.1
done
curl -sf "http://127.0.0.1:$port/healthz" >/dev/null
grep -q '"GET /healthz"' "$work/logs/access.log" || { echo "the access log was not reopened"; exit 1; }
grep -q '"GET /zan21.json' "$work/logs/access.log.1"

kill -TERM "$pid"
trap - EXIT
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "the server exited with $status on SIGTERM:"; cat "$work/server.log"; exit 1; }
echo "service check: the server answered on 127.0.0.1:$port, reopened its access log on SIGHUP, stopped on SIGTERM"

#!/bin/sh
# ServiceCheck.sh PREFIX WORK: starts the installed server the way its systemd
# unit does (ExecStart: --config and the installed configuration file), with the
# folders the unit would have systemd create (state, logs) and the package's
# /usr/share moved into WORK and PREFIX, and a free port instead of 8080. Then
# checks it answers on loopback with the seeded board, that SIGHUP makes it
# reopen a rotated access log, and that SIGTERM stops it with exit status 0.
set -eu
prefix=$1
work=$2
rm -rf "$work"
mkdir -p "$work/state" "$work/logs"
unit="$prefix/lib/systemd/system/pitchquiz-leaderboard.service"
grep -q '^ExecStart=/usr/bin/pitchquiz-leaderboard --config /etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf$' "$unit"
sed -e "s|/var/lib/pitchquiz-leaderboard|$work/state|" -e "s|/var/log/pitchquiz-leaderboard|$work/logs|" \
    -e "s|/usr/share/|$prefix/share/|" -e 's|"127.0.0.1:8080"|"127.0.0.1:0"|' \
    "$prefix/etc/pitchquiz-leaderboard/pitchquiz-leaderboard.conf" >"$work/pitchquiz-leaderboard.conf"
grep -q "^store = \"sqlite:$work/state/leaderboard.db\"$" "$work/pitchquiz-leaderboard.conf"

# A misspelt key is a bad option (exit 2), not ignored.
printf 'lisen = "127.0.0.1:0"\n' >"$work/misspelt.conf"
status=0
"$prefix/bin/pitchquiz-leaderboard" --config "$work/misspelt.conf" >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || { echo "a configuration file with an unknown key gave exit status $status, not 2"; exit 1; }

"$prefix/bin/pitchquiz-leaderboard" --config "$work/pitchquiz-leaderboard.conf" --port-file "$work/port" \
  >"$work/server.log" 2>&1 &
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
head -n 1 "$work/server.log" | grep -q 'pitchquiz-leaderboard [0-9.]* (build .*) starting$' ||
  { echo "the server's first log line does not give its version:"; cat "$work/server.log"; exit 1; }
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
[ -s "$work/state/leaderboard.db" ] || { echo "no store in the state folder"; exit 1; }
echo "service check: the server answered on 127.0.0.1:$port, reopened its access log on SIGHUP, stopped on SIGTERM"

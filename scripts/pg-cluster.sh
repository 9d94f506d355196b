#!/usr/bin/env bash
# start DIR: a throwaway PostgreSQL 15 cluster in DIR on a free loopback port; prints its URL.
# stop DIR: stops it and removes DIR.
# pause DIR / resume DIR: stops the server (its sessions end) and starts it again on the same port.
# As root the cluster runs as the 'postgres' user, since PostgreSQL refuses to run as root.
set -euo pipefail
PGBIN=/usr/lib/postgresql/15/bin
FIRST_PORT=55432 PORTS=100 ATTEMPTS=20
cmd=$1 dir=$2
as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
port_is_free() {
  ! (exec 3<>/dev/tcp/127.0.0.1/$1) 2>/dev/null
}
case "$cmd" in
start)
  mkdir -p "$dir"
  [ "$(id -u)" = 0 ] && chown postgres "$dir"
  as_owner "$PGBIN/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
  # Clusters started at the same moment see the same ports free; the server's own bind is the
  # only reservation that holds, so a start that lost the port to another tries the next one.
  # A random first pick keeps simultaneous starts from walking the range in step.
  offset=$((RANDOM % PORTS))
  for attempt in $(seq 1 "$ATTEMPTS"); do
    port=""
    for i in $(seq 0 $((PORTS - 1))); do
      p=$((FIRST_PORT + (offset + i) % PORTS))
      if port_is_free "$p"; then port=$p; break; fi
    done
    [ -n "$port" ] || { echo "pg-cluster: no free port" >&2; exit 1; }
    rm -f "$dir/server.log"
    opts="-p $port -k $dir -c listen_addresses=127.0.0.1 -c max_connections=200 -c fsync=off"
    if as_owner "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$opts" start >/dev/null 2>&1; then
      echo "$opts" >"$dir/options"
      echo "postgresql://postgres@127.0.0.1:$port/postgres"
      exit 0
    fi
    if ! grep -q "Address already in use" "$dir/server.log" 2>/dev/null; then
      echo "pg-cluster: the server did not start:" >&2
      cat "$dir/server.log" >&2 2>/dev/null || true
      exit 1
    fi
    offset=$((port - FIRST_PORT + 1 + RANDOM % 7))
  done
  echo "pg-cluster: no port after $ATTEMPTS attempts" >&2
  exit 1
  ;;
pause)
  as_owner "$PGBIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
  ;;
resume)
  as_owner "$PGBIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$(cat "$dir/options")" start >/dev/null
  ;;
stop)
  if [ -d "$dir/data" ]; then
    as_owner "$PGBIN/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
  ;;
esac

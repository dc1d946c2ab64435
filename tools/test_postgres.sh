#!/usr/bin/env bash
# Starts a throw-away PostgreSQL server for the tests, on a Unix socket in a fresh temporary folder and
# nowhere else, and prints the libpq connection string for it. `stop FOLDER` stops it and removes the
# folder. Used by tools/test.sh; prints nothing and fails when PostgreSQL is not installed.
#
#   folder=$(bash tools/test_postgres.sh start)   # connection string: host=$folder user=<owner>
#   bash tools/test_postgres.sh stop "$folder"
#
# PostgreSQL refuses to run as root, so as root the cluster belongs to the unprivileged user nobody.
set -euo pipefail

bin=""
for candidate in /usr/lib/postgresql/*/bin; do
    if [ -x "$candidate/initdb" ]; then bin=$candidate; fi
done
[ -n "$bin" ] || exit 1

as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "${1:-}" in
start)
    folder=$(mktemp -d /tmp/tapstride-pg-XXXXXX)
    chmod 755 "$folder"
    if [ "$(id -u)" -eq 0 ]; then chown nobody "$folder"; fi
    as_owner "$bin/initdb" -D "$folder/data" -A trust -E UTF8 --no-locale >"$folder/initdb.log" 2>&1
    # No TCP at all: only the socket in the folder, so parallel runs never meet.
    as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -s \
        -o "-c listen_addresses='' -k $folder -c fsync=off -c max_connections=200" start >/dev/null
    echo "$folder"
    ;;
stop)
    folder=${2:?folder}
    as_owner "$bin/pg_ctl" -D "$folder/data" -m immediate -s stop >/dev/null 2>&1 || true
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 start | stop FOLDER" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Runs a command with a private PostgreSQL server for the production record's
# tests: a fresh cluster in a temporary folder, owned by an unprivileged user
# (initdb refuses root), its Unix socket in that folder, TCP on a free
# loopback port. The command finds the server in VELTRA_TEST_PG_URL (and the
# server's bin folder in VELTRA_TEST_PG_BIN, its data in VELTRA_TEST_PG_DATA);
# the server is stopped and its folder removed when the command ends.
# Usage: scripts/with-postgres.sh COMMAND [ARGUMENTS...]
set -euo pipefail

bin=${VELTRA_PG_BIN:-}
if [ -z "$bin" ]; then
    bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
fi
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "with-postgres.sh: no PostgreSQL server found (install the postgresql package)" >&2
    exit 1
fi

folder=$(mktemp -d /tmp/veltra-pg.XXXXXX)
as_owner=()
if [ "$(id -u)" -eq 0 ]; then
    owner=nobody
    chown "$owner" "$folder"
    as_owner=(setpriv --reuid="$owner" --regid="$(id -g "$owner")" --clear-groups --)
fi
chmod 700 "$folder"

stop() {
    "${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$folder"
}
trap stop EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
# Over TCP a password is asked for, as on a line's server: the tests of a
# wrong password need that; the Unix socket in the folder trusts its owner.
echo veltra >"$folder/password"
chmod 644 "$folder/password"
"${as_owner[@]}" "$bin/initdb" -D "$folder/data" -U veltra --pwfile="$folder/password" --auth-local=trust --auth-host=scram-sha-256 \
    -E UTF8 --no-sync >"$folder/initdb.log" 2>&1 \
    || { cat "$folder/initdb.log" >&2; exit 1; }
# A few connections per test process, several processes at once.
cat >>"$folder/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$folder'
max_connections = 200
fsync = off
CONF
"${as_owner[@]}" "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w start >/dev/null \
    || { cat "$folder/server.log" >&2; exit 1; }

export VELTRA_TEST_PG_URL="postgresql://veltra:veltra@127.0.0.1:$port/postgres"
export VELTRA_TEST_PG_BIN="$bin"
export VELTRA_TEST_PG_DATA="$folder/data"
export VELTRA_TEST_PG_OWNER="${owner:-}"
"$@"

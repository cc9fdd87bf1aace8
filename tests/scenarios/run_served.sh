#!/usr/bin/env bash
# Plays headless scenarios against one shared game service: starts velmorine-backend serve on a
# free loopback port, plays each run in turn (a data folder, its games-service account and a
# script), stops the service and compares what the runs printed with the expected output.
#   run_served.sh GAME SERVICE OUT EXPECTED [--update] RUN...
#   RUN = DATA:PLAYER:SCRIPT (PLAYER empty: the folder's own account)
# With more than one run, each run's output follows a line "## DATA SCRIPT".
set -euo pipefail
game="$1" service="$2" out="$3" expected="$4"
shift 4
update=0
if [ "${1:-}" = "--update" ]; then update=1; shift; fi
rm -rf "$out" && mkdir -p "$out"
"$service" serve --db "$out/service.sqlite" --port 0 >"$out/service.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
url=""
for _ in $(seq 1 200); do
  url=$(grep -o 'http://127\.0\.0\.1:[0-9]*' "$out/service.log" || true)
  [ -n "$url" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$out/service.log" >&2; exit 1; }
  sleep 0.05
done
[ -n "$url" ] || { echo "the service did not start" >&2; exit 1; }
: >"$out/actual.txt"
for run in "$@"; do
  IFS=: read -r data player script <<<"$run"
  [ $# -gt 1 ] && echo "## $data $(basename "$script")" >>"$out/actual.txt"
  args=(--headless --script "$script" --data "$out/$data" --seed 1 --backend "$url")
  [ -n "$player" ] && args+=(--player "$player")
  if ! (cd "$out" && "$game" "${args[@]}") >>"$out/actual.txt" 2>"$out/$data.err"; then
    echo "run $run failed:" >&2
    cat "$out/$data.err" >&2
    exit 1
  fi
done
if [ "$update" = 1 ]; then
  cp "$out/actual.txt" "$expected"
  exit 0
fi
diff -u "$expected" "$out/actual.txt"

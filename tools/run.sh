#!/usr/bin/env bash
# Sets up, builds and starts the launcher, with the stand-in for the maker's web server on
# loopback so the start page, its news and the update check work without the internet.
# The build checks the update files with a test key it makes in build/, and signs the stand-in's
# update files with it into build/standin/, which the stand-in serves first (never ship that build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKOVANTA_TESTNOKKEL=ON
cmake --build build -j"$(nproc)"

# The stand-in picks a free loopback port and names it on its first line.
logg="$(mktemp -d)"
python3 tools/server/server.py --port 0 --rot build/standin --logg "$logg/foresporsler.jsonl" >"$logg/server.out" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$logg"' EXIT
for _ in $(seq 100); do
  grep -q '^PORT ' "$logg/server.out" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || { echo "The stand-in server did not start." >&2; exit 1; }
  sleep 0.1
done
port="$(awk '/^PORT /{print $2; exit}' "$logg/server.out")"
[ -n "$port" ] || { echo "The stand-in server gave no port." >&2; exit 1; }
echo "Stand-in web server on http://127.0.0.1:$port"
python3 tools/server/konfigurer.py build/bin "http://127.0.0.1:$port"

if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a build/bin/Rekkoravia "$@"
else
  build/bin/Rekkoravia "$@"
fi

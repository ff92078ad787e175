#!/usr/bin/env bash
# Builds Tarnwick and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh"
tree=$("$here/build.sh" app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNWICK_TESTS=OFF -DTARNWICK_BENCH=OFF | tail -n 1)
exec "$tree/app/tarnwick" "$@"

#!/usr/bin/env bash
# Configures and builds one tree: build.sh NAME [cmake options...]. Trees live beside the
# repository (in ../build/NAME, or under $TARNWICK_BUILD_ROOT), never inside the source tree.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
root=${TARNWICK_BUILD_ROOT:-$(dirname "$repo")/build}
name=$1
shift
cmake -S "$repo" -B "$root/$name" -G Ninja "$@" >/dev/null
cmake --build "$root/$name"
echo "$root/$name"

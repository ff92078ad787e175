#!/usr/bin/env bash
# check-package.sh BUILD_TREE: installs into a scratch prefix, then builds and runs a small
# project of its own against it through find_package(tarnwick).
set -euo pipefail
tree=$1
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$tree" --prefix "$scratch/prefix" >/dev/null
cmake -S "$here/package" -B "$scratch/build" -G Ninja -DCMAKE_PREFIX_PATH="$scratch/prefix" \
    >/dev/null
cmake --build "$scratch/build" >/dev/null
output=$("$scratch/build/consumer" "CuSO4.5H2O")
[[ "$output" == "H10O9CuS 248.934154 100.000000" ]] || { echo "unexpected: $output"; exit 1; }
echo "find_package(tarnwick) works: $output"

#!/usr/bin/env bash
# fuzz.sh TREE SECONDS: runs the formula fuzz target of a fuzz build for that long, on a
# scratch copy of the seed corpus. Exits non-zero when the fuzzer finds a crash.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
tree=$1
seconds=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$repo"/fuzz/corpus/* "$work/"
"$tree/fuzz/formula_fuzz" -max_total_time="$seconds" -max_len=1024 -timeout=5 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work" 2>&1 | tail -n 12

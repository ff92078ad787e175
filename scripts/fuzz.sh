#!/usr/bin/env bash
# fuzz.sh TREE SECONDS: runs the formula fuzz target of a fuzz build for that long, on a
# scratch copy of the seed corpus. The inputs that crash it or time out are kept in
# TREE-artifacts beside the tree; it names them on standard error and exits non-zero while
# that folder holds any.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "$1" && pwd)
seconds=$2
artifacts="$tree-artifacts"
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT  # the scratch corpus only, never the artifacts
cp "$repo"/fuzz/corpus/* "$work/"
status=0
"$tree/fuzz/formula_fuzz" -max_total_time="$seconds" -max_len=1024 -timeout=5 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$work" 2>&1 | tail -n 12 ||
    status=$?
found=$(find "$artifacts" -maxdepth 1 -type f | sort)
if [[ -n "$found" ]]; then
    echo "fuzz.sh: crash and timeout inputs kept in $artifacts:" >&2
    echo "$found" >&2
    exit 1
fi
exit "$status"

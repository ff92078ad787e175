#!/usr/bin/env bash
# Renders the program icon's 48-pixel PNG for the desktop's icon theme from its SVG
# (needs rsvg-convert, Debian package librsvg2-bin). Run after changing res/icons/128.svg.
set -euo pipefail
res=$(cd "$(dirname "$0")/../res" && pwd)
rsvg-convert -w 48 -h 48 "$res/icons/128.svg" -o "$res/icons/org.fendrel.Tarnwick-48.png"

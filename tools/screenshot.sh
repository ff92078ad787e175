#!/usr/bin/env bash
# screenshot.sh TREE [FORMULA]: docs/screenshot.png, the main window of the program built in
# TREE after it has calculated FORMULA, taken under Xvfb (Debian packages xvfb, xauth and
# imagemagick). The program runs with a scratch settings folder, never the user's.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "$1" && pwd)
formula=${2:-C6H4Br2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Fendrel Software tarnwick"
printf '[ISO]\nFormula=%s\nIntenLimit=0.000001\n' "$formula" \
    > "$work/config/Fendrel Software tarnwick/tarnwick.conf"
cat > "$work/shoot.sh" <<SHOOT
#!/usr/bin/env bash
XDG_CONFIG_HOME="$work/config" "$tree/app/tarnwick" &
pid=\$!
sleep 3
import -window root -crop 746x544+139+112 "$repo/docs/screenshot.png"
kill \$pid
SHOOT
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/shoot.sh"

#!/usr/bin/env bash
# desktop.sh BIN, under xvfb-run: how soon the real game shows its title, and what it costs while minimised.
set -euo pipefail
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
missed=0

# report NAME FIGURE UNIT LIMIT
report() {
    awk -v name="$1" -v figure="$2" -v unit="$3" -v limit="$4" 'BEGIN {
        printf "%-46s%7.1f %s   at most %s: %s\n", name, figure, unit, limit, figure <= limit ? "met" : "MISSED"
        exit figure > limit
    }' || missed=1
}
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }

mkfifo "$work/console"
launched=$(date +%s%N)
"$1/tovrane" --data-dir "$work/data" --size 750x1334 2>"$work/console" &
game=$!
trap 'kill $game; wait; rm -rf "$work"' EXIT
exec {console}<"$work/console"
grep -q -m 1 'first frame' <&$console
report "from a first launch to the title" $((($(date +%s%N) - launched) / 1000000)) ms 1000

# Without a window manager, unmapping is how a window is minimised.
xdotool search --sync --name Tovrane windowunmap --sync
sleep 1
seconds=10
before=$(cpu_ticks)
sleep $seconds
report "share of a core while minimised" "$((($(cpu_ticks) - before) * 10000 / $(getconf CLK_TCK) / seconds))e-2" '% ' 1
exit $missed

#!/usr/bin/env bash
# The real game in a real window, under xvfb-run: a mouse and a keyboard take a new player as far as the first run.
set -euo pipefail
bin=$1
work=$(mktemp -d)
export LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11

SDL_AUDIODRIVER=dummy "$bin/tovrane" --data-dir "$work/data" --size 375x667 2>"$work/console" &
game=$!
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$work"' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Tovrane)

# A wider window gets bars at the sides, which moves the game 100 pixels to the right.
xdotool windowsize --sync "$window" 575 667 windowfocus --sync "$window"

# Takes design units from the lower left.
click() { xdotool mousemove --window "$window" $(($1 / 2 + 100)) $((667 - $2 / 2)) click 1; }

# Runs a command until it succeeds, for at most two minutes.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || { cat "$work/console"; echo "never succeeded: $*"; return 1; }
    done
}

# The name field lies where a click also logs in and turns the story's pages.
reach_the_name_entry() { click 375 482 && grep -q 'asking for a name' "$work/console"; }

# The running game holds its folder, so the driver reads a copy of the save.
name_is_saved() {
    mkdir -p "$work/copy" && cp "$work/data/abc_save_data" "$work/copy" &&
        [ "$(echo 'get user.name' | "$bin/tovrane-drive" --data-dir "$work/copy")" = "\"$1\"" ]
}

eventually reach_the_name_entry
click 375 482
xdotool sleep 1 type --delay 600 '云游ax'
xdotool key BackSpace
# Under the sanitizers the game can be slow enough to miss a click that comes straight after the typing.
confirm_the_name() { click 375 343 && sleep 2 && name_is_saved 云游a; }
eventually confirm_the_name

if "$bin/tovrane" --data-dir "$work/data" 2>"$work/log"; then exit 1; fi
grep -q 'already running' "$work/log"

kill -TERM $game
wait $game || { cat "$work/console"; exit 1; }

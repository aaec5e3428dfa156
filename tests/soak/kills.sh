#!/usr/bin/env bash
# kills.sh BIN COUNT: kills a game that saves without pause, COUNT times, each at a random moment from its launch on.
# The save must always load as the last state confirmed or the one being written, and the login must still accept it.
set -euo pipefail
drive=$1/tovrane-drive
count=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A killed game leaves its scratch folder behind: it goes with this one.
export TMPDIR=$work

ask() { printf '%s\n' "$@" | "$drive" --data-dir "$work/data" 2>"$work/log" | tail -n 1 || { cat "$work/log" >&2; return 1; }; }

# Kills are spread over three times what it takes this machine to launch and log in.
launched=$(date +%s%N)
ask hub >/dev/null
span=$((($(date +%s%N) - launched) * 3 / 1000000))

while_saving=0
for round in $(seq "$count"); do
    # Every tenth kill meets a first launch; the others meet a player with a hundred items.
    if ((round % 10 == 1)); then
        rm -rf "$work/data"
        gold=0
    elif ((round % 10 == 2)); then
        mapfile -t gifts < <(seq -f 'give %g' 100)
        ask hub "${gifts[@]}" background >/dev/null
    fi

    { echo hub; seq -f $'set user.gold %.0f\nbackground' $((gold + 1)) $((gold + 5000)); } >"$work/script"
    "$drive" --data-dir "$work/data" <"$work/script" >"$work/answers" 2>"$work/log" &
    moment=$((RANDOM % span))
    sleep "$((moment / 1000)).$(printf %03d $((moment % 1000)))"
    kill -9 $!
    wait $! 2>/dev/null || true

    answers=$(wc -l <"$work/answers")
    confirmed=$((gold + (answers > 0 ? (answers - 1) / 2 : 0)))
    ((answers == 0)) || while_saving=$((while_saving + 1))
    gold=$(ask hub 'get user.gold')
    if ((gold != confirmed && gold != confirmed + 1)) || compgen -G "$work/data/*.unreadable-*"; then
        echo "kill $round: $confirmed coins were confirmed, but the save holds $gold" >&2
        exit 1
    fi
done
echo "$count kills, $while_saving of them while saving: the save always loaded"

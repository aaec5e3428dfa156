#!/usr/bin/env bash
# full-disk.sh BIN: fills the disk under a running game. Its next save must be reported, and the one before must load.
set -euo pipefail
drive=$1/tovrane-drive

# A small disk of our own needs a mount namespace. Status 77 tells ctest that this system allows none.
if [ $# -eq 1 ]; then
    unshare --map-root-user --mount true || exit 77
    disk=$(mktemp -d)
    trap 'rmdir "$disk"' EXIT
    unshare --map-root-user --mount "$0" "$1" "$disk"
    exit
fi
disk=$2
mount -t tmpfs -o size=4m disk "$disk"

coproc game { "$drive" --data-dir "$disk/data" 2>&1 || echo "status $?"; }
exec {from_game}<&"${game[0]}" {to_game}>&"${game[1]}"
printf 'hub\nset user.gold 41\nbackground\nget user.gold\n' >&$to_game
while read -r line <&$from_game && [ "$line" != 41 ]; do :; done

cat /dev/zero >"$disk/filler" 2>/dev/null || true
printf 'set user.gold 42\nbackground\n' >&$to_game
said=$(timeout 60 cat <&$from_game)
[[ $said == *"No space left on device"*"status 1" && $said != *"saved the game"* ]] || { echo "$said"; exit 1; }

rm "$disk/filler"
[ "$(printf 'hub\nget user.gold\n' | "$drive" --data-dir "$disk/data" 2>/dev/null | tail -n 1)" = 41 ]
echo "a full disk was reported, and the save before it loaded"

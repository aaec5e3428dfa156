#!/usr/bin/env bash
# The driver as a script sees it: a line of JSON for each command, and status 1 with the reason when one fails.
set -euo pipefail
drive=$1/tovrane-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each line is a command and, after "=>", its answer.
cat >"$work/script" <<SCRIPT
visible bg => true
hub => null
set user.gold 12345 => null
set user.name "云游子" => null
give 1 => null
hub => null
text txt_gold => "12,345"
get user.items.0.id => 1
get server.yb => 0
press btn_setting => null
visible sp_music => false
release => null
text node_time/txt_time => "00时00分00秒"
tap 375,100 => null
tap btn_back => null
until btn_battle => null
wait 1.5 => null
background => null
foreground => null
tips => []
shot $work/hub.png => null
SCRIPT
sed 's/ =>.*//' "$work/script" | "$drive" --data-dir "$work/data" --size 375x667 >"$work/answers"
sed 's/.*=> //' "$work/script" | diff - <(sed 's/分0.秒/分00秒/' "$work/answers")
[ -s "$work/hub.png" ]

[ "$(printf 'hub\nget user.name\n' | "$drive" --data-dir "$work/data" | tail -n 1)" = '"云游子"' ]

for refused in 'tap btn_nowhere' 'text bg' 'set user.gold "much"' 'set user.golt 1' 'wait soon' 'dance'; do
    status=0
    echo "$refused" | "$drive" >"$work/answers" 2>"$work/log" || status=$?
    [ $status -eq 1 ] && [ ! -s "$work/answers" ] && grep -qF "$refused: " "$work/log" || { echo "not refused: $refused"; exit 1; }
done

#!/bin/sh
# Starts the game in a real window on a virtual screen of 1280x1024, with a data folder whose path is long, and looks
# at the system's message box that says why it stops: first on settings that it refuses, then on a last save that
# fails. All of the box must be on the screen, no wider than its lines allow, and the box must go with the game, when
# the game is asked to end and when it is killed. DRIVE stores the record of a player whom the game takes to the lobby.
# Usage: Boxes.sh GAME DRIVE FOLDER
set -u
game=$1 drive=$2 folder=$3
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "Skipped: $tool is not installed"; exit 77; }
done
rm -rf "$folder" && mkdir -p "$folder" || exit 1
export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 LC_ALL=C.UTF-8

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null' EXIT
for _ in $(seq 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
done
[ -s "$folder/display" ] || { echo "The virtual screen did not start"; cat "$folder/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$folder/display")"

fail() {
    echo "$1"
    [ -f "${log:-}" ] && cat "$log"
    [ -n "${running:-}" ] && kill -KILL "$running" 2>/dev/null
    [ -n "${box:-}" ] && kill -KILL "$box" 2>/dev/null
    exit 1
}

# Every window of the game: the box has no class, the game's window has one.
windows() {
    xwininfo -root -tree | grep -F '"Scrapline"'
}

# Waits for the box of the running game, then sets box to the process that shows it and geometry to its WxH+X+Y.
await_box() {
    geometry=
    for _ in $(seq 1200); do
        geometry=$(windows | sed -n 's/^ *0x[0-9a-f]* "Scrapline": ()  \([0-9x+-]*\) .*/\1/p')
        [ -n "$geometry" ] && break
        kill -0 "$running" 2>/dev/null || fail "the game ended without a box"
        sleep 0.1
    done
    [ -n "$geometry" ] || fail "no box in two minutes"
    box=$(cat /proc/"$running"/task/*/children 2>/dev/null | tr -s ' ' '\n' | head -n 1)
    [ -n "$box" ] || fail "the box has no process of its own"
}

# The box is on the screen, and as wide as 60 columns of a fixed font of 12 points at most, with its margins.
expect_on_screen() {
    width=${geometry%%x*} rest=${geometry#*x}
    height=${rest%%+*} rest=${rest#*+}
    x=${rest%%+*} y=${rest#*+}
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le 1280 ] && [ $((y + height)) -le 1024 ] ||
        fail "$1: the box at $geometry is not all on the 1280x1024 screen"
    [ "$width" -le 600 ] || fail "$1: the box at $geometry is wider than its lines should make it"
}

# Expects the game, the box and every window of theirs to be gone within ten seconds.
expect_gone() {
    for _ in $(seq 100); do
        kill -0 "$running" 2>/dev/null || kill -0 "$box" 2>/dev/null || [ -n "$(windows)" ] || break
        sleep 0.1
    done
    kill -0 "$running" 2>/dev/null && fail "$1: the game is still running"
    kill -0 "$box" 2>/dev/null && fail "$1: the box's process is still running"
    [ -z "$(windows)" ] || fail "$1: windows are left: $(windows)"
}

# Settings that the game refuses, in a data folder of a path of about 80 characters.
data=$folder/a-player-whose-home-folder-lies-deep/inside/several/levels/of/folders
mkdir -p "$data" && echo '{"cloud_dir": 1}' >"$data/settings.json"
log=$folder/refused.log
"$game" --data-dir "$data" 2>"$log" &
running=$!
await_box
expect_on_screen "refused settings"
kill -TERM "$running"
expect_gone "SIGTERM with a box up"
wait "$running"
code=$?
[ "$code" -eq 1 ] || fail "after SIGTERM with a box up, the game exited with $code, not 1"

log=$folder/killed.log
"$game" --data-dir "$data" 2>"$log" &
running=$!
await_box
kill -KILL "$running"
expect_gone "kill -9 with a box up"
wait "$running" 2>/dev/null

# A last save that fails, as a folder in the place of the file that it writes first, stops the quit with a box.
scripts=$(cd "$(dirname "$0")" && pwd)/scripts
printf 'include %s\nuntil screen Lobby\n' "$scripts/setup/record.drive" >"$folder/lobby.drive"
data=$folder/lobby log=$folder/lobby.log
"$drive" --data-dir "$data" "$folder/lobby.drive" >"$log" 2>&1 || fail "cannot store a record"
rm "$data/analytics.jsonl"
"$game" --data-dir "$data" 2>"$log" &
running=$!
for _ in $(seq 1200); do
    grep -q "EndLoad_Stage" "$data/analytics.jsonl" 2>/dev/null && break
    kill -0 "$running" 2>/dev/null || fail "the game ended before the lobby"
    sleep 0.1
done
grep -q "EndLoad_Stage" "$data/analytics.jsonl" || fail "the game did not reach the lobby in two minutes"
mkdir "$data/prefs.json.tmp"
kill -TERM "$running"
await_box
expect_on_screen "the lost last save"
kill -TERM "$running"
expect_gone "SIGTERM with the quit's box up"
wait "$running"
echo "The boxes stay on the screen and go with the game."

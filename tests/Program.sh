#!/bin/sh
# Starts the game as a player would, with no display, and checks how it ends: on a system without OpenGL ES 3, on a saved
# game or settings that cannot be read or are not files, beside an instance that already holds the data folder, and on
# SIGTERM and SIGHUP, which must save as quitting does. DRIVE stores the record of a player whom the game takes to the
# lobby.
# Usage: Program.sh GAME DRIVE FOLDER
set -u
game=$1 drive=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder" || exit 1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "$1"
    [ -f "$2" ] && cat "$2"
    [ -n "${first:-}" ] && kill -KILL "$first" 2>/dev/null
    exit 1
}

# Expects the game to exit with 1 and to have said TEXT on standard error: ends ARGS... -- TEXT LOG
ends() {
    text=$1 log=$2
    shift 2
    timeout 120 "$game" "$@" 2>"$log"
    code=$?
    [ "$code" -eq 1 ] || fail "$* exited with $code, not 1" "$log"
    grep -qF "$text" "$log" || fail "$* did not say \"$text\"" "$log"
}

SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so ends "OpenGL ES 3 is needed" "$folder/no-gl.log" --data-dir "$folder/no-gl"

# A saved game that is there but cannot be read is left as it is, and one that is not a file is only looked at: a named
# pipe would hold the game up for ever.
mkdir -p "$folder/folder/prefs.json" "$folder/pipe"
mkfifo "$folder/pipe/prefs.json"
for kind in "folder:a folder" "pipe:a named pipe"; do
    data=$folder/${kind%%:*}
    ends "Cannot read $data/prefs.json: it is ${kind#*:}, not a file. Move it away, or put a file in its place." \
        "$data.log" --data-dir "$data"
    [ "$(ls -A "$data" | tr '\n' ' ')" = "prefs.json prefs.lock " ] || fail "the game changed the folder" /dev/null
done

# So are settings that do not parse: they may name another pass phrase or another folder for the cloud.
mkdir -p "$folder/settings"
printf '{\n  "passphrase": oops\n}\n' >"$folder/settings/settings.json"
ends "Cannot read $folder/settings/settings.json, line 2, column 17: syntax error" "$folder/settings.log" \
    --data-dir "$folder/settings"
[ "$(ls -A "$folder/settings")" = "settings.json" ] || fail "the game changed the folder" /dev/null

"$game" --data-dir "$folder/data" 2>"$folder/first.log" &
first=$!
for _ in $(seq 1200); do
    [ -f "$folder/data/prefs.json" ] && break
    kill -0 "$first" 2>/dev/null || fail "the game ended before it saved" "$folder/first.log"
    sleep 0.1
done
[ -f "$folder/data/prefs.json" ] || fail "the game saved nothing in two minutes" "$folder/first.log"

ends "already running" "$folder/second.log" --data-dir "$folder/data"

kill -TERM "$first"
for _ in $(seq 300); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$first" 2>/dev/null && fail "SIGTERM did not end the game in 30 seconds" "$folder/first.log"
wait "$first"
code=$?
first=
[ "$code" -eq 0 ] || fail "after SIGTERM the game exited with $code" "$folder/first.log"

# In the lobby, each signal ends the game through its quit, which logs the player's progress and saves the record.
scripts=$(cd "$(dirname "$0")" && pwd)/scripts
printf 'include %s\nuntil screen Lobby\n' "$scripts/setup/record.drive" >"$folder/lobby.drive"
for signal in HUP TERM; do
    data=$folder/lobby-$signal log=$folder/lobby-$signal.log
    "$drive" --data-dir "$data" "$folder/lobby.drive" >"$log" 2>&1 || fail "cannot store a record" "$log"
    rm "$data/analytics.jsonl"
    "$game" --data-dir "$data" 2>"$log" &
    first=$!
    for _ in $(seq 1200); do
        grep -q "EndLoad_Stage" "$data/analytics.jsonl" 2>/dev/null && break
        kill -0 "$first" 2>/dev/null || fail "the game ended before the lobby" "$log"
        sleep 0.1
    done
    grep -q "EndLoad_Stage" "$data/analytics.jsonl" || fail "the game did not reach the lobby in two minutes" "$log"
    stored=$(cksum <"$data/prefs.json")
    kill "-$signal" "$first"
    wait "$first"
    code=$?
    first=
    [ "$code" -eq 0 ] || fail "after SIG$signal the game exited with $code" "$log"
    grep -q "QuitStage" "$data/analytics.jsonl" || fail "SIG$signal did not end the game through its quit" "$log"
    [ "$(cksum <"$data/prefs.json")" != "$stored" ] || fail "SIG$signal did not save the record" "$log"
done
echo "The game ends as it should."

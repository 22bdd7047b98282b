#!/bin/sh
# Starts the game as a player would, with no display, and checks how it ends: on a system without OpenGL ES 3, on a saved
# game or settings that cannot be read or are not files, beside an instance that already holds the data folder, on
# SIGTERM and SIGHUP, which must save as quitting does, and on a last save that fails. DRIVE stores the record of a
# player whom the game takes to the lobby.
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

# Starts the game on a stored record and waits until it shows the lobby: in_lobby DATA LOG
in_lobby() {
    "$drive" --data-dir "$1" "$folder/lobby.drive" >"$2" 2>&1 || fail "cannot store a record" "$2"
    rm "$1/analytics.jsonl"
    "$game" --data-dir "$1" 2>"$2" &
    first=$!
    for _ in $(seq 1200); do
        grep -q "EndLoad_Stage" "$1/analytics.jsonl" 2>/dev/null && break
        kill -0 "$first" 2>/dev/null || fail "the game ended before the lobby" "$2"
        sleep 0.1
    done
    grep -q "EndLoad_Stage" "$1/analytics.jsonl" || fail "the game did not reach the lobby in two minutes" "$2"
}

for signal in HUP TERM; do
    data=$folder/lobby-$signal log=$folder/lobby-$signal.log
    in_lobby "$data" "$log"
    stored=$(cksum <"$data/prefs.json")
    kill "-$signal" "$first"
    wait "$first"
    code=$?
    first=
    [ "$code" -eq 0 ] || fail "after SIG$signal the game exited with $code" "$log"
    grep -q "QuitStage" "$data/analytics.jsonl" || fail "SIG$signal did not end the game through its quit" "$log"
    [ "$(cksum <"$data/prefs.json")" != "$stored" ] || fail "SIG$signal did not save the record" "$log"
done

# A last save that fails has told the player that the progress is lost, and the exit status says so too. A file where
# the data folder was stops the save as a read-only folder would, for root as well.
data=$folder/unsaved log=$folder/unsaved.log
in_lobby "$data" "$log"
rm -rf "$data" && : >"$data"
kill -TERM "$first"
wait "$first"
code=$?
first=
[ "$code" -eq 1 ] || fail "after a last save that failed the game exited with $code, not 1" "$log"
grep -qF "Cannot save $data/prefs.json" "$log" || fail "the game did not say that its last save failed" "$log"
grep -qF "What was played since the last save is lost." "$log" || fail "the game did not say what was lost" "$log"
echo "The game ends as it should."

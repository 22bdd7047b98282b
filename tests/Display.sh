#!/bin/sh
# Starts the game in a real window on a display of its own and takes the display away, as a crashed desktop or a dropped
# remote session would: the server ends, or the game's window is destroyed from outside. Either way the game must save
# as quitting does, say that the display went, and end with a failure. DRIVE stores the record of a player whom the
# game takes to the lobby. Exits 77, which CTest takes as a skip, when no display can be started here.
# Usage: Display.sh GAME DRIVE FOLDER
set -u
game=$1 drive=$2 folder=$3
rm -rf "$folder" && mkdir -p "$folder" || exit 1
export SDL_AUDIODRIVER=dummy
server= player=

fail() {
    echo "$1"
    [ -f "$2" ] && cat "$2"
    stop
    exit 1
}

stop() {
    [ -n "$player" ] && kill -KILL "$player" 2>/dev/null
    [ -n "$server" ] && kill -TERM "$server" 2>/dev/null && wait "$server" 2>/dev/null
    player= server=
}

# Starts a display of its own; Xvfb picks a number that is free and writes it to the descriptor.
start_display() {
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
    server=$!
    for _ in $(seq 100); do
        [ -s "$folder/display" ] && break
        kill -0 "$server" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$folder/display" ]; then
        echo "no display can be started here: $(tail -n 1 "$folder/xvfb.log")"
        exit 77
    fi
    DISPLAY=:$(cat "$folder/display")
    export DISPLAY
}

scripts=$(cd "$(dirname "$0")" && pwd)/scripts
printf 'include %s\nuntil screen Lobby\n' "$scripts/setup/record.drive" >"$folder/lobby.drive"

for loss in server window; do
    data=$folder/$loss log=$folder/$loss.log
    SDL_VIDEODRIVER=offscreen "$drive" --data-dir "$data" "$folder/lobby.drive" >"$log" 2>&1 || fail "cannot store a record" "$log"
    rm "$data/analytics.jsonl"
    start_display
    "$game" --data-dir "$data" --size 540x960 2>"$log" &
    player=$!
    for _ in $(seq 1200); do
        grep -q "EndLoad_Stage" "$data/analytics.jsonl" 2>/dev/null && break
        kill -0 "$player" 2>/dev/null || fail "the game ended before the lobby" "$log"
        sleep 0.1
    done
    grep -q "EndLoad_Stage" "$data/analytics.jsonl" || fail "the game did not reach the lobby in two minutes" "$log"
    stored=$(cksum <"$data/prefs.json")
    case $loss in
        server)
            kill -TERM "$server"
            wait "$server"
            server=
            said="The connection to the display was lost"
            ;;
        window)
            xdotool search --name '^Scrapline$' windowclose >>"$folder/xvfb.log" 2>&1 ||
                fail "cannot find the game's window" "$folder/xvfb.log"
            said="The game's window was destroyed from outside"
            ;;
    esac
    for _ in $(seq 300); do
        kill -0 "$player" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$player" 2>/dev/null && fail "the game went on for 30 seconds without its $loss" "$log"
    wait "$player"
    code=$?
    player=
    [ "$code" -eq 1 ] || fail "without its $loss the game exited with $code, not 1" "$log"
    grep -qF "$said, so the game ended. It was saved." "$log" || fail "without its $loss the game did not say so" "$log"
    grep -q "QuitStage" "$data/analytics.jsonl" || fail "without its $loss the game did not end through its quit" "$log"
    [ "$(cksum <"$data/prefs.json")" != "$stored" ] || fail "without its $loss the game did not save the record" "$log"
    stop
done
echo "The game saves and ends when its display goes."

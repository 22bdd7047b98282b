#!/usr/bin/env bash
# Shared by ./play and ./test, which source it from the project's root. Each step says what it does as it starts. On a
# terminal its progress stays on one line; elsewhere it says every 15 seconds how far it has got.
#
# Run by itself, this installs the packages of packages.txt and does nothing else: that is how root installs them for
# a user who may not use sudo.

install_packages() {
    local packages missing=() package as_root=()
    mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)
    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [ -d build ] || echo "This is not Debian 12, so install the equivalents of these packages yourself: ${packages[*]}" >&2
        return 0
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    for package in "${packages[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    if [ "$(id -u)" != 0 ]; then
        may_use_sudo "${missing[@]}" || return 1
        as_root=(sudo)
    fi
    # apt and dpkg say a line or more for every package and every step, which would bury the one that names the
    # packages, so what they say goes to a log, of which the errors and the end are shown when they fail. Root,
    # installing for the user who owns this folder, leaves build/ to that user.
    local log=$PWD/build/packages.log
    { [ -O . ] && mkdir -p build && : >"$log"; } 2>/dev/null ||
        log=$(mktemp "${TMPDIR:-/tmp}/scrapline-packages.XXXXXX")
    local before start=$SECONDS
    before=$(dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$')
    # What apt says goes to the log, its status lines to the third descriptor, which becomes the pipe to the progress.
    # sudo passes on only the first three, so the shell that it starts makes the swap.
    # shellcheck disable=SC2016
    if ! "${as_root[@]}" sh -c 'log=$1 && shift && exec 3>&1 >>"$log" 2>&1 </dev/null &&
            echo "step:updating the package lists" >&3 &&
            apt-get update -qq &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o APT::Status-Fd=3 "$@"' \
        sh "$log" "${missing[@]}" | apt_progress >&2; then
        show_apt_failure "$log" >&2
        return 1
    fi
    local needed
    needed=$(($(dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$') - before - ${#missing[@]}))
    echo "Installed ${#missing[@]} of packages.txt and $((needed > 0 ? needed : 0)) that they need" \
        "in $((SECONDS - start)) s. apt's output is in $log" >&2
}

# may_use_sudo PACKAGE...: says whether sudo can install, asking for the password on a terminal. Where it cannot, says
# what to do instead.
may_use_sudo() {
    local why
    if ! command -v sudo >/dev/null; then
        why="sudo is not installed"
    elif sudo -n true 2>/dev/null; then
        return 0
    elif { : </dev/tty; } 2>/dev/null; then
        sudo -v && return 0
        why="sudo did not let you in"
    else
        why="sudo wants a password and there is no terminal to type it on"
    fi
    local setup
    setup=$(printf %q "$(realpath "${BASH_SOURCE[0]}")")
    cat >&2 <<EOF
Installing needs root, but $why. Install the packages once as root, then run ./${0##*/} again:
    su -c $setup    # installs them and nothing else
or have root run:
    apt-get update && apt-get install --no-install-recommends $*
EOF
    return 1
}

# show_apt_failure LOG: shows the lines of the log that say what went wrong, then its end, each line once. When dpkg
# fails part way, its end is a list of packages, and the reason can be hundreds of lines above it. When apt fails at
# once, on a lock or a package that it does not know, the log is its end.
show_apt_failure() {
    local log=$1 tail=10 end errors
    end=$(tail -n $tail "$log")
    [ -n "$end" ] || end="(apt said nothing)"
    local error='^(E|Err): |^dpkg: error|[Nn]o space left|[Ff]ailed|[Cc]annot |[Cc]ould not|[Uu]nable to'
    error+='|[Pp]ermission denied'
    errors=$(head -n -$tail "$log" | grep -E "$error" | grep -vxF -e "$end" | awk '!seen[$0]++ && shown++ < 12' || true)
    echo "Installing failed. What went wrong, from $log:"
    if [ -n "$errors" ]; then
        printf '%s\n' "$errors" | sed 's/^/    /'
        echo "The end of it:"
    fi
    printf '%s\n' "$end" | sed 's/^/    /'
}

# The filters below read what a step says, a line at a time, and say what it has done so far: on a terminal in one line
# that they rewrite, elsewhere every 15 seconds. They read with a timeout, so that they say so even while the step is
# silent. They print to standard output.
progress_start() {
    progress_state=""
    progress_next=$((SECONDS + 15))
    progress_shown=false
}

# progress_read NAME: reads the next line into NAME, saying meanwhile how far the step has got. Fails at the end. Its
# own names begin with progress_, so that NAME is the caller's.
progress_read() {
    local progress_part="" progress_line progress_status
    while :; do
        progress_status=0
        IFS= read -r -t 1 progress_line || progress_status=$?
        if [ $progress_status -eq 0 ]; then
            printf -v "$1" '%s' "$progress_part$progress_line"
            return 0
        elif [ $progress_status -gt 128 ]; then
            # The time ran out part way through a line.
            progress_part+=$progress_line
            progress_tick
        elif [ -n "$progress_part$progress_line" ]; then
            printf -v "$1" '%s' "$progress_part$progress_line"
            return 0
        else
            return 1
        fi
    done
}

# progress_show TEXT: how far the step has got. apt tells its share of the work many times for each whole per cent, so
# the line is drawn only when it changes.
progress_show() {
    if [ -t 1 ]; then
        if ! $progress_shown || [ "$1" != "$progress_state" ]; then
            printf '\r\e[K%s' "$1"
            progress_shown=true
        fi
        progress_state=$1
    else
        progress_state=$1
        progress_tick
    fi
}

progress_tick() {
    if [ ! -t 1 ] && [ -n "$progress_state" ] && [ $SECONDS -ge $progress_next ]; then
        printf '%s\n' "$progress_state"
        progress_next=$((SECONDS + 15))
    fi
}

# progress_say LINE: a line of its own, above the progress.
progress_say() {
    progress_end
    printf '%s\n' "$1"
    if [ -t 1 ] && [ -n "$progress_state" ]; then
        printf '%s' "$progress_state"
        progress_shown=true
    fi
}

progress_end() {
    if $progress_shown; then
        printf '\r\e[K'
        progress_shown=false
    fi
}

# Reads apt's status lines.
apt_progress() {
    local line kind percent
    progress_start
    while progress_read line; do
        IFS=: read -r kind _ percent _ <<<"$line"
        case $kind in
            step) progress_show "Installing: ${line#step:}" ;;
            dlstatus) progress_show "Installing: downloading, ${percent%%.*}%" ;;
            pmstatus) progress_show "Installing: unpacking and setting up, ${percent%%.*}%" ;;
        esac
    done
    progress_end
}

# ninja's status lines begin with this; the rest of what it passes on is what the compiler says and what fails.
ninja_mark="ninja-status "

# ninja_progress WHAT: reads the output of ninja, building WHAT, which it writes as it does where it is not on a terminal:
# it tells a step only once it is done, and the number of them is known with the first. ninja first checks its own
# rules, in a build of their own whose count is not the build's, and bakes on every build, which skips what is up to
# date: the count is shown from the first other step, and a build that does only these says nothing.
ninja_progress() {
    local what=$1 line done total description said=false
    progress_start
    while progress_read line; do
        if [[ $line == "$ninja_mark"* ]]; then
            read -r done total description <<<"${line#"$ninja_mark"}"
            case $description in
                "Re-checking globbed directories..." | "Re-running CMake..." | *"/bake --content "*) ;;
                *)
                    $said || progress_say "Building $what: $total steps"
                    said=true
                    ;;
            esac
            ! $said || progress_show "Building: $done of $total steps"
            # The content is baked as soon as the program that bakes it is linked.
            [[ $description != *" executable bin/bake" ]] || progress_say "Baking art and sound"
        elif [[ ! $line =~ ^--\ (GLOB\ mismatch!|Configuring\ done|Generating\ done|Build\ files\ have\ been\ written) ]]; then
            # When ninja runs CMake again, that much of what it says goes without saying.
            progress_say "$line"
        fi
    done
    progress_end
}

# test_progress FOLDER: reads CTest's output for the tests of FOLDER. Passes on what fails, with its output, and the
# summary as CTest prints it, and adds to that why each skipped test was skipped.
test_progress() {
    local folder=$1 line summary=() failed=0 result
    progress_start
    while progress_read line; do
        if [ ${#summary[@]} -gt 0 ] || [[ $line =~ ^[0-9]+%\ tests\ passed ]]; then
            summary+=("$line")
        elif [[ $line =~ ^\ *Start\ +[0-9]+: || $line == "Test project "* ]]; then
            continue
        elif [[ $line =~ ^(\ *([0-9]+)/([0-9]+)\ Test\ +#[0-9]+:\ .*)\ \.{3,}\ *(.*)$ ]]; then
            result=${BASH_REMATCH[4]}
            if [[ $result != Passed* && $result != *Skipped* ]]; then
                failed=$((failed + 1))
                progress_say "${BASH_REMATCH[1]} $result"
            fi
            progress_show "Testing: ${BASH_REMATCH[2]} of ${BASH_REMATCH[3]} done, $failed failed"
        else
            # The output of a test that failed, or something that CTest has to say.
            progress_say "$line"
        fi
    done
    progress_end
    # The log is complete once CTest has ended.
    local skipped=()
    for line in "${summary[@]}"; do
        [[ ! $line =~ ^[[:space:]]+[0-9]+\ -\ (.+)\ \(Skipped\)$ ]] || skipped+=("${BASH_REMATCH[1]}")
    done
    local reasons=()
    if [ ${#skipped[@]} -gt 0 ]; then
        mapfile -t reasons < <(skip_reasons "$folder/Testing/Temporary/LastTest.log" "${skipped[@]}")
    fi
    for line in "${summary[@]}"; do
        if [[ $line =~ ^[[:space:]]+[0-9]+\ -\ (.+)\ \(Skipped\)$ ]]; then
            line+=": ${reasons[0]:-}"
            reasons=("${reasons[@]:1}")
        fi
        printf '%s\n' "$line"
    done
}

# skip_reasons LOG NAME...: for each test, a line that says why it skipped: GoogleTest's message, or else the last line
# that the test printed.
skip_reasons() {
    local log=$1 name
    shift
    for name in "$@"; do
        [ -f "$log" ] && awk -v name="$name" '
            /^[0-9]+\/[0-9]+ Test: / && substr($0, index($0, "Test: ") + 6) == name { inside = 1; next }
            !inside { next }
            /^<end of output>$/ { exit }
            /^\[  SKIPPED \]/ { taking = 0 }
            taking && NF { said = said (said == "" ? "" : " ") $0 }
            / Skipped$/ { taking = 1; said = "" }
            NF { last = $0 }
            END { print (said != "" ? said : last) }' "$log" || echo
    done
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2 what
    shift 2
    case $preset in
        optimised) what="the game and its tools" ;;
        sanitized) what="the sanitized game and its tests" ;;
        *) what=$folder ;;
    esac
    # Without this, ccache gives up on every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    if [ ! -f "$folder/build.ninja" ]; then
        echo "Configuring $what" >&2
        # CMake lists every library that it finds. Only a warning or a failure is worth a line.
        local said status=0
        said=$(cmake --preset "$preset" --log-level=WARNING 2>&1) || status=$?
        if [ $status -ne 0 ] || grep -q '^CMake Warning' <<<"$said"; then printf '%s\n' "$said"; fi
        [ $status -eq 0 ] || return $status
    fi
    # ninja's own progress on a terminal tells neither the number of steps nor the baking, so there too what it says
    # goes through the filter. CMake, when ninja runs it again, says on standard error what it found changed.
    NINJA_STATUS="$ninja_mark%f %t " cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"} 2>&1 |
        ninja_progress "$what"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    cd "$(dirname "$(realpath "$0")")/.."
    install_packages
fi

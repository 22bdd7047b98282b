# Shared by ./play and ./test, which source it from the project's root.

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

    # apt and dpkg say a line or more for every package and every step, which would bury the one that names the
    # packages, so what they say goes to a log that is shown only when they fail.
    local log=$PWD/build/packages.log
    { mkdir -p build && : >"$log"; } 2>/dev/null || log=$(mktemp "${TMPDIR:-/tmp}/scrapline-packages.XXXXXX")
    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    local before start=$SECONDS
    before=$(dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$')
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    } >>"$log" 2>&1 </dev/null; then
        echo "Installing failed. The end of $log:" >&2
        tail -n 20 "$log" | sed 's/^/    /' >&2
        return 1
    fi
    local needed
    needed=$(($(dpkg-query -W -f '${db:Status-Status}\n' | grep -c '^installed$') - before - ${#missing[@]}))
    echo "Installed ${#missing[@]} of packages.txt and $((needed > 0 ? needed : 0)) that they need" \
        "in $((SECONDS - start)) s. apt's output is in $log" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # Without this, ccache gives up on every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    # On a terminal, ninja keeps its progress to one line. Elsewhere it would write a line for every step, so it is
    # left to say only what the compiler says and what fails.
    local quiet=()
    [ -t 1 ] || quiet=(-- --quiet)
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"} "${quiet[@]}"
}

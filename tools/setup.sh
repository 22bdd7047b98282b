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

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    # Without this, ccache gives up on every file that uses the precompiled header.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
}

# Shared by ./play and ./test: installs the packages that are missing, and builds. Sourced from the project's root.

install_packages() {
    local wanted missing
    mapfile -t wanted < <(grep -v '^#\|^$' packages.txt)
    if ! command -v dpkg-query > /dev/null || ! command -v apt-get > /dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "This is not Debian, so nothing is installed for you. The build needs what these Debian 12 packages hold:" >&2
            echo "  ${wanted[*]}" >&2
        fi
        return
    fi

    mapfile -t missing < <(comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2> /dev/null | sed -n 's/^installed //p' | sort))
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}" >&2
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION]...
build() {
    local folder=$1 target=$2
    shift 2
    install_packages
    [ -f "$folder/build.ninja" ] || cmake -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder" --target "$target"
}

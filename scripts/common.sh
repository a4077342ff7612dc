# What ./run, ./check and ./dev share: setting the machine up and building. Sourced, not run.
# Everything here writes to standard error, so that a tool's own output stays clean.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "velkoqz: $*" >&2
    exit 1
}

# Prints the packages of packages.txt that are not installed; "all" includes those of the tests and tools.
missing_packages() {
    local skip='^(#|$)|dev-only$' wanted
    [[ $1 == all ]] && skip='^(#|$)'
    wanted=$(grep -Ev "$skip" "$root/scripts/packages.txt" | cut -d' ' -f1 | sort)
    comm -23 <(echo "$wanted") <(dpkg-query -W -f '${Package} ${db:Status-Status}\n' $wanted 2>/dev/null |
        sed -n 's/ installed$//p' | sort -u)
    command -v npm >/dev/null || echo npm
}

install_packages() {
    command -v dpkg-query >/dev/null || fail "set-up needs Debian 12; elsewhere, see scripts/packages.txt"
    local missing as_root=()
    missing=$(missing_packages "$1" | xargs)
    [[ -n $missing ]] || return 0
    echo "Installing: $missing"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing ||
        fail "could not install: $missing"
} >&2

install_clip_art() {
    local installed=$root/node_modules/.installed-lock
    cmp -s "$root/package-lock.json" "$installed" && return 0
    echo "Installing the clip art named in package.json"
    (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund) || fail "could not install the clip art"
    cp "$root/package-lock.json" "$installed"
} >&2

# set_up run|all
set_up() {
    install_packages "$1" </dev/null
    install_clip_art </dev/null
}

# build PRESET [TARGET...]
# VELKOQZ_GAMES (folder names joined by commas) narrows the build to those games; see docs/adding-a-game.md.
# Builds in one folder wait for each other, so that tools started side by side can share it.
build() {
    local preset=$1 games=${VELKOQZ_GAMES:-} folder=$root/build/$1 lock
    shift
    mkdir -p "$root/build"
    exec {lock}>"$root/build/.$preset.lock"
    flock "$lock"
    if [[ ! -f $folder/build.ninja ]] || ! grep -qx "VELKOQZ_GAMES:STRING=$games" "$folder/CMakeCache.txt"; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING "-DVELKOQZ_GAMES=$games" >/dev/null ||
            fail "could not configure the build"
    fi
    cmake --build "$folder" ${1:+--target "$@"} || fail "the build failed"
    exec {lock}>&-
} >&2 </dev/null

has_display() {
    [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]
}

# Runs a command on a virtual screen that is large enough for any window the tools open.
# With a session bus of its own: where none runs, the bus library forks to start one, and under the sanitizers
# that child can hang for good in the allocator's lock that another thread held at the fork.
on_virtual_display() {
    dbus-run-session -- xvfb-run --auto-servernum --server-args='-screen 0 2560x1600x24' "$@"
}

source_files() {
    find "$root"/{src,tests,tools} \( -name '*.h' -o -name '*.cpp' \) -print0
}

# Sourced by ./run and ./check: installs the Debian packages that are missing, and builds a preset.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkg-config ccache mold ca-certificates
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libx11-dev libfontconfig-dev fonts-lato fonts-droid-fallback
    nlohmann-json3-dev libboost1.81-dev libpugixml-dev libssl-dev libcurl4-openssl-dev libzip-dev zlib1g-dev
    libtheora-dev libogg-dev libsqlite3-dev libfmt-dev libglm-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
# What the game needs besides its build: the desktop's page opener.
RUN_PACKAGES=(xdg-utils)
# What plays it where there is no display: xvfb-run, which needs xauth too.
VIRTUAL_DISPLAY_PACKAGES=(xvfb xauth)
# What the tests of the real window need besides the build: a display of their own, and a hand from outside.
TEST_PACKAGES=(xvfb xdotool)

install_packages() {
    local missing=() package as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing: ${missing[*]}" >&2
        echo "Install them as root, then run this again: apt-get update && apt-get install ${missing[*]}" >&2
        return 1
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build "build/$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
}

# Shared steps of run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

install_packages() {
    mapfile -t pkgs < <(grep -v '^\s*\(#\|$\)' "$ROOT/scripts/packages.txt")
    if dpkg -s "${pkgs[@]}" >/dev/null 2>&1; then
        return 0
    fi
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update
    $sudo apt-get install -y "${pkgs[@]}"
}

# configure DIR [extra cmake args...]: the options are always given in full, so that
# run.sh and test.sh can share one build folder without one switching off the other's parts.
configure() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDS_BUILD_TESTS=ON -DDS_BUILD_BENCH=ON "$@"
}

# compile DIR [target]
compile() {
    local dir="$1"; shift
    cmake --build "$dir" --parallel "$(nproc)" ${1:+--target "$1"}
}

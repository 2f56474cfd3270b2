# Sourced by every script: the project's folders, and installing what the machine lacks.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

say() { echo "== $*" >&2; }

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    local package missing=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if [[ ${missing[*]} == *:i386* ]]; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# need_compiler PRESET
need_compiler() {
    case $1 in
    x86) need cmake ninja-build googletest g++-mingw-w64-i686-posix ;;
    x64 | x64-release) need cmake ninja-build googletest g++-mingw-w64-x86-64-posix ;;
    *) fail "'$1' is not one of x86, x64 and x64-release" ;;
    esac
}

# The fonts that the project's Wine sees, and no others (scripts/lib/fonts.sh).
font_packages=(fonts-wine fonts-wqy-microhei fonts-liberation)

# need_wine PRESET
need_wine() {
    local packages=(wine wine64 xvfb "${font_packages[@]}")
    if [[ $1 == x86 ]]; then packages+=(wine32:i386); fi
    need "${packages[@]}"
}

# sources PATTERN...: the project's files with such names, from the root.
sources() {
    local pattern
    for pattern; do
        find "$root" \( -path "$root/build" -o -path "$root/.git" \) -prune -o -name "$pattern" -printf '%P\n'
    done | sort
}

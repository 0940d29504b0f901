# What ./play and ./test share. Both run from the project's folder.

# Installs those of the packages in scripts/packages.txt, and of any given, that are missing.
install_packages() {
    local wanted installed missing as_root=()
    wanted=$({ grep -v '^#' scripts/packages.txt; printf '%s\n' "$@"; } | sed '/^$/d' | sort -u)
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given targets, or everything, into build/bin.
build() {
    [ -f build/build.ninja ] || cmake --preset dev
    cmake --build --preset dev -j "$(nproc)" ${1:+--target "$@"}
}

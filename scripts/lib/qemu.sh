# Runs 32-bit Wine under user-mode QEMU, on machines that cannot execute 32-bit programs. Nothing is installed:
# all of it lives in build/qemu.

qemu_dir=$root/build/qemu

# Debian 12's own QEMU needs most of a minute for each Wine process; the one in its backports needs a second.
fetch_qemu() {
    say "Fetching QEMU from bookworm-backports into $qemu_dir"
    local apt=$qemu_dir/apt mirror
    mkdir -p "$apt/lists/partial" "$apt/cache"
    mirror=$(debian_mirror)
    if [[ -z $mirror ]]; then
        as_root apt-get update -qq >&2
        mirror=$(debian_mirror)
    fi
    echo "deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-backports main" \
        >"$apt/sources.list"
    local private=(-qq -o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
    apt-get "${private[@]}" update >&2
    (cd "$apt" && apt-get "${private[@]}" download qemu-user/bookworm-backports >&2)
    dpkg-deb --fsys-tarfile "$apt"/qemu-user_*.deb | tar -x -C "$apt" ./usr/bin/qemu-i386
    mv "$apt/usr/bin/qemu-i386" "$qemu_dir"
    rm -rf "$apt"
}

debian_mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' | sed -n 1p
}

# Wine starts every process through the "preloader" beside its loader. A copy of the loader, in a tree of links that
# looks like Wine's own, lets that be a script that starts QEMU.
prepare_qemu() {
    [[ -x $qemu_dir/qemu-i386 ]] || fetch_qemu
    mkdir -p "$qemu_dir/lib/wine"
    cp -u /usr/lib/wine/wine "$qemu_dir/lib/wine/wine"
    ln -sfn /usr/lib/wine/wineserver64 "$qemu_dir/lib/wine/wineserver"
    ln -sfn /usr/lib/i386-linux-gnu "$qemu_dir/lib/i386-linux-gnu"
    ln -sfn /usr/share "$qemu_dir/share"
    printf '#!/bin/sh\nexec "%s" "$@"\n' "$qemu_dir/qemu-i386" >"$qemu_dir/lib/wine/wine-preloader"
    chmod +x "$qemu_dir/lib/wine/wine-preloader"
}

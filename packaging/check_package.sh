#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package from a build tree and checks it the way a system
# would meet it: the files it installs, the packages it depends on, the
# installed tool running, its manual pages, the AppStream metadata, the
# version every part names, the programs' debug symbols in the -dbgsym
# package, and what lintian finds in both packages.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
version=$3
work=$build/package-check
rm -rf "$work"
mkdir -p "$work"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    tail -n 30 "$work/cpack.log"
    echo "FAIL: cpack could not make the package (whole output in $work/cpack.log)"
    exit 1
fi
arch=$(dpkg --print-architecture)
deb=$work/orv_${version}-1_$arch.deb
ddeb=$work/orv-dbgsym_${version}-1_$arch.ddeb
for made in "$deb" "$ddeb"; do
    [ -f "$made" ] || { echo "FAIL: cpack did not make $(basename "$made"); it made: $(ls "$work")"; exit 1; }
    echo "made $(basename "$made") ($(stat -c %s "$made") bytes)"
done

# The files, and nothing else: no headers, no static libraries, no tests.
metainfo=/usr/share/metainfo/com.velmoth.orv_gui.metainfo.xml
expected=(/usr/bin/orv /usr/libexec/orv/orv-tool /usr/bin/orv_gui /usr/share/applications/orv_gui.desktop
          /usr/share/man/man1/orv.1.gz /usr/share/man/man1/orv_gui.1.gz "$metainfo"
          /usr/share/doc/orv/copyright /usr/share/doc/orv/changelog.gz /usr/share/doc/orv/changelog.Debian.gz
          /usr/share/orv/translations/orv_gui_de.qm /usr/share/orv/translations/orv_cli_de.qm
          /usr/share/orv/translations/orv_document_de.qm
          /usr/share/bash-completion/completions/orv /usr/share/zsh/vendor-completions/_orv
          /usr/share/fish/vendor_completions.d/orv.fish)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/orv_gui.png")
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/files"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
while read -r file; do fail "the package lacks $file"; done < <(comm -13 "$work/files" "$work/expected")
while read -r file; do fail "the package holds $file, which it should not"; done < <(comm -23 "$work/files" "$work/expected")
dpkg-deb -c "$deb" | awk '$1 ~ /^-..x/ { print $6 }' | sed 's|^\./|/|' | sort >"$work/executables"
for program in /usr/bin/orv /usr/libexec/orv/orv-tool /usr/bin/orv_gui; do
    grep -qx "$program" "$work/executables" || fail "$program is not executable in the package"
done

# dpkg-shlibdeps named the libraries' packages.
[ "$(dpkg-deb -f "$deb" Package)" = orv ] || fail "the package is not called orv"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(echo "$depends" | tr ',' '\n' | awk '{ print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = "vdirsyncer, qt6-translations-l10n" ] ||
    fail "the package does not recommend vdirsyncer and qt6-translations-l10n: $(dpkg-deb -f "$deb" Recommends)"

# Unpacked as a system would install it: the programs find every library,
# and the tool runs.
root=$work/root
dpkg-deb -x "$deb" "$root"
for program in bin/orv libexec/orv/orv-tool bin/orv_gui; do
    if ldd "$root/usr/$program" | grep -q 'not found'; then
        fail "$program lacks libraries: $(ldd "$root/usr/$program" | grep 'not found' | tr -s ' \t' ' ')"
    fi
done
if help=$(LC_ALL=C.UTF-8 "$root/usr/bin/orv" --help 2>&1); then
    [[ "$help" == "Usage: orv COMMAND ARGUMENT..."* ]] || fail "the installed orv --help prints: ${help%%$'\n'*}"
else
    fail "the installed orv --help failed: $help"
fi
# The installed tool finds its translation.
if help=$(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 "$root/usr/bin/orv" --help 2>&1); then
    [[ "$help" == "Aufruf: orv BEFEHL ARGUMENT..."* ]] || fail "the installed orv --help in German prints: ${help%%$'\n'*}"
else
    fail "the installed orv --help in German failed: $help"
fi
count=$("$root/usr/bin/orv" check "$source/data/sample-contacts.xml" 2>&1) || fail "the installed orv check failed: $count"
[[ "$count" =~ ^[0-9]+$ ]] || fail "the installed orv check printed: $count"

bash "$source/packaging/check_man_page.sh" "$root/usr/bin/orv" "$root/usr/share/man/man1/orv.1.gz" || failed=1
page=$root/usr/share/man/man1/orv_gui.1.gz
warnings=$(zcat "$page" | groff -ww -man -z 2>&1) || fail "groff could not format orv_gui(1)"
[ -z "$warnings" ] || fail "groff warns about orv_gui(1):"$'\n'"$warnings"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man could not show orv_gui(1)"
[ -z "$warnings" ] || fail "man warns about orv_gui(1):"$'\n'"$warnings"

# The version CMake names, in everything that shows one. The changelogs and
# the metainfo also keep the releases before it: each release of the
# changelog has its entry in the package's changelog and in the metainfo.
for page in orv orv_gui; do
    title=$(zcat "$root/usr/share/man/man1/$page.1.gz" | grep '^\.TH ')
    [[ "$title" == *"\"orv $version\""* ]] || fail "$page(1) names another version: $title"
done
releases=$(sed -n -E 's/^## ([0-9][0-9.]*) .*/\1/p' "$source/CHANGELOG.md")
[ "$(head -n 1 <<<"$releases")" = "$version" ] ||
    fail "the newest release in CHANGELOG.md is $(head -n 1 <<<"$releases"), not $version"
debian_changelog=$work/changelog.Debian
zcat "$root/usr/share/doc/orv/changelog.Debian.gz" >"$debian_changelog"
[ "$(dpkg-parsechangelog -l "$debian_changelog" -S Version)" = "$version-1" ] ||
    fail "the newest entry of debian/changelog is $(dpkg-parsechangelog -l "$debian_changelog" -S Version), not $version-1"
zcat "$root/usr/share/doc/orv/changelog.gz" | cmp -s - "$source/CHANGELOG.md" ||
    fail "the package's changelog.gz is not CHANGELOG.md"
metainfo_releases=$(sed -n -E 's/.*<release version="([^"]*)".*/\1/p' "$root$metainfo")
[ "$(head -n 1 <<<"$metainfo_releases")" = "$version" ] ||
    fail "the newest release in the metainfo is $(head -n 1 <<<"$metainfo_releases"), not $version"
debian_versions=$(dpkg-parsechangelog -l "$debian_changelog" --all --format rfc822 -S Version)
for release in $releases; do
    grep -qxF "$release" <<<"$metainfo_releases" || fail "the metainfo has no release $release of CHANGELOG.md"
    grep -qxF "$release-1" <<<"$debian_versions" || fail "debian/changelog has no entry $release-1 for CHANGELOG.md"
done

# The licence, machine-readable, naming the homepage and the maintainer of
# the package. The screenshot is an image of the tree, which the web site
# serves from docs/images.
copyright=$root/usr/share/doc/orv/copyright
homepage=$(dpkg-deb -f "$deb" Homepage)
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not machine-readable: $(head -n 1 "$copyright")"
grep -qxF "Source: $homepage" "$copyright" || fail "the copyright file does not name the homepage $homepage"
grep -qxF "Upstream-Contact: $(dpkg-deb -f "$deb" Maintainer)" "$copyright" ||
    fail "the copyright file does not name the maintainer $(dpkg-deb -f "$deb" Maintainer)"
grep -qF "<url type=\"homepage\">$homepage</url>" "$root$metainfo" || fail "the metainfo names another homepage"
screenshot=$(sed -n -E 's|.*<image type="source">(.*)</image>.*|\1|p' "$root$metainfo")
[[ "$screenshot" == "$homepage/images/"* ]] && [ -f "$source/docs/images/${screenshot#"$homepage/images/"}" ] ||
    fail "the metainfo's screenshot $screenshot is not one of docs/images"

if ! report=$(appstreamcli validate --no-net --pedantic "$root$metainfo" 2>&1); then
    fail "appstreamcli rejects the metainfo file:"$'\n'"$report"
fi
report=$(desktop-file-validate "$root/usr/share/applications/orv_gui.desktop" 2>&1) ||
    fail "desktop-file-validate rejects orv_gui.desktop:"$'\n'"$report"

# Every program stripped, with its debug symbols in orv-dbgsym where gdb
# looks for them by the program's build id.
debug_root=$work/debug-root
dpkg-deb -x "$ddeb" "$debug_root"
[ "$(dpkg-deb -f "$ddeb" Depends)" = "orv (= $version-1)" ] || fail "orv-dbgsym depends on $(dpkg-deb -f "$ddeb" Depends)"
for program in bin/orv libexec/orv/orv-tool bin/orv_gui; do
    sections=$(readelf -S -W "$root/usr/$program")
    for section in .symtab .debug_info .comment; do
        grep -qF " $section " <<<"$sections" && fail "$program still holds $section"
    done
    id=$(readelf -n "$root/usr/$program" | sed -n 's/.*Build ID: //p')
    symbols=$debug_root/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
    if [ -z "$id" ]; then
        fail "$program has no build id"
    elif [ ! -f "$symbols" ]; then
        fail "orv-dbgsym lacks the debug symbols of $program (build id $id)"
    elif ! readelf -S -W "$symbols" 2>/dev/null | grep -qF " .debug_info "; then
        fail "the debug symbols of $program hold no .debug_info"
    fi
done

# lintian finds nothing in the package, not even a note (it would note
# missing hardening flags, a section a stripped program does not need, a
# misspelt word), and no error or warning in orv-dbgsym.
for package in "$deb:error,warning,info" "$ddeb:error,warning"; do
    levels=${package##*:}
    package=${package%:*}
    status=0
    lintian --fail-on "$levels" -L '>=info' "$package" >"$work/lintian.log" 2>&1 || status=$?
    report=$(grep -v '^running with root privileges' "$work/lintian.log" || true)
    if [ "$status" -ne 0 ]; then
        fail "lintian (status $status) finds faults in $(basename "$package"):"$'\n'"$report"
    fi
done

[ "$failed" -eq 0 ] || exit 1
echo "the package installs ${#expected[@]} files, depends on: $depends; lintian finds nothing in it"

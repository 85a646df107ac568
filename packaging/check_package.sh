#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it the way a system
# would meet it: the files it installs, the packages it depends on, the
# installed tool running, its manual page and the AppStream metadata.
# Usage: check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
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
debs=("$work"/orv_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: cpack made no single orv_*.deb in $work"; exit 1; }
deb=${debs[0]}
echo "made $(basename "$deb") ($(stat -c %s "$deb") bytes)"

# The files, and nothing else: no headers, no static libraries, no tests.
metainfo=/usr/share/metainfo/com.velmoth.orv_gui.metainfo.xml
expected=(/usr/bin/orv /usr/libexec/orv/orv-tool /usr/bin/orv_gui /usr/share/applications/orv_gui.desktop
          /usr/share/man/man1/orv.1.gz "$metainfo")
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
depends=$(dpkg-deb -f "$deb" Depends)
depended=$(echo "$depends" | tr ',' '\n' | awk '{ print $1 }')
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    grep -qxF "$library" <<<"$depended" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = vdirsyncer ] || fail "the package does not recommend vdirsyncer"

# Unpacked as a system would install it: the programs find every library,
# and the tool runs.
root=$work/root
dpkg-deb -x "$deb" "$root"
for program in bin/orv libexec/orv/orv-tool bin/orv_gui; do
    if ldd "$root/usr/$program" | grep -q 'not found'; then
        fail "$program lacks libraries: $(ldd "$root/usr/$program" | grep 'not found' | tr -s ' \t' ' ')"
    fi
done
if help=$("$root/usr/bin/orv" --help 2>&1); then
    [[ "$help" == "Usage: orv COMMAND ARGUMENT..."* ]] || fail "the installed orv --help prints: ${help%%$'\n'*}"
else
    fail "the installed orv --help failed: $help"
fi
count=$("$root/usr/bin/orv" check "$source/data/sample-contacts.xml" 2>&1) || fail "the installed orv check failed: $count"
[[ "$count" =~ ^[0-9]+$ ]] || fail "the installed orv check printed: $count"

bash "$source/packaging/check_man_page.sh" "$root/usr/bin/orv" "$root/usr/share/man/man1/orv.1.gz" || failed=1

if ! report=$(appstreamcli validate --no-net --pedantic "$root$metainfo" 2>&1); then
    fail "appstreamcli rejects the metainfo file:"$'\n'"$report"
fi
report=$(desktop-file-validate "$root/usr/share/applications/orv_gui.desktop" 2>&1) ||
    fail "desktop-file-validate rejects orv_gui.desktop:"$'\n'"$report"

[ "$failed" -eq 0 ] || exit 1
echo "the package installs ${#expected[@]} files, depends on: $depends"

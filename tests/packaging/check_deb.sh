#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack into a scratch folder, checks its control fields,
# installs it with dpkg into a scratch root and checks what dpkg installed and that the
# installed tool runs.
#
#   check_deb.sh BUILD_DIR SAMPLE [--with-editor] [--with-icons]
set -euo pipefail
build=$1 sample=$2
shift 2
flags=("$@")
source "$(dirname "$0")/expected_files.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" ||
    { cat "$work/cpack.log" >&2; exit 1; }
debs=("$work"/out/*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

# The control fields; Depends comes from dpkg-shlibdeps plus the Qt platform plugins.
[[ $(dpkg-deb -f "$deb" Package) == rvplg ]] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
mapfile -t depends_names < <(tr ',' '\n' <<<"$depends" | sed 's/(.*//; s/ //g')
depends_on() { # NAME-PATTERN
    local name
    for name in "${depends_names[@]}"; do
        # shellcheck disable=SC2053 # the name may be a pattern
        [[ $name == $1 ]] && return 0
    done
    return 1
}
needed=(libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 qt6-qpa-plugins)
[[ " ${flags[*]} " == *" --with-editor "* ]] && needed+=("libqscintilla2-qt6-*")
for package in "${needed[@]}"; do
    depends_on "$package" || fail "Depends lacks $package"
done
[[ -z $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./control$' -e '^\./md5sums$') ]] ||
    fail "the package carries maintainer scripts"

# Install into a scratch root with dpkg's own database there. dpkg looks for its helpers
# (ldconfig, start-stop-daemon) on the PATH, which may lack the sbin folders outside a login.
root=$work/root
export PATH=$PATH:/usr/local/sbin:/usr/sbin:/sbin
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --force-script-chrootless -i "$deb" \
    >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; exit 1; }
# What dpkg recorded as installed, and what is there, are both the expected list.
diff -u <(expected_files "${flags[@]}") \
    <(dpkg --root="$root" -L rvplg | while read -r path; do
        [[ -f $root$path ]] && echo "${path#/}"
    done | LC_ALL=C sort) >&2 || fail "dpkg -L differs from the expected files"
diff -u <(expected_files "${flags[@]}") <(files_under "$root/usr" | sed 's|^|usr/|') >&2 ||
    fail "the files under /usr differ from the expected ones"

# Programs are stripped and run from where they were installed.
for program in "$root"/usr/bin/*; do
    file -b "$program" | grep -q ', stripped' || fail "$(basename "$program") is not stripped"
done
# The package's version is the program's and a Debian revision.
version=$("$root/usr/bin/rvplg" --version)
[[ $version == "rvplg $(dpkg-deb -f "$deb" Version | sed 's/-[^-]*$//')" ]] ||
    fail "rvplg --version: $version, package $(dpkg-deb -f "$deb" Version)"
"$root/usr/bin/rvplg" info "$sample" | grep -q '^Name: *Demo Send To$' || fail "rvplg info"

# The documentation Debian wants: a machine-readable copyright file and changelogs that
# gzip -9n wrote (no name or time stamp).
doc=$root/usr/share/doc/rvplg
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$doc/copyright" || fail "the copyright file is not machine-readable"
for changelog in "$doc"/changelog*.gz; do
    file -b "$changelog" | grep -q 'max compression' || fail "$(basename "$changelog") is not gzip -9"
    file -b "$changelog" | grep -q -e 'was "' -e 'last modified' &&
        fail "$(basename "$changelog") carries a name or time: $(file -b "$changelog")"
done
zcat "$doc/changelog.Debian.gz" >"$work/changelog.Debian"
[[ $(dpkg-parsechangelog -l "$work/changelog.Debian" -S Version) == $(dpkg-deb -f "$deb" Version) ]] ||
    fail "the Debian changelog's latest entry is not the package's version"

# Debian's package checker, when installed: any error or warning fails; informational tags do
# not.
if command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
        fail "lintian: $(grep -E '^[EW]: ' "$work/lintian.log" || cat "$work/lintian.log")"
else
    echo "NOTE: lintian is not installed; the package was not checked with it" >&2
fi

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Debian package: all checks passed"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR under /usr and checks it as a desktop would meet it:
# the file list, the validators of the desktop files, the AppStream metadata and the MIME
# package, the MIME database built from the package (by name and by content), the default
# application of plug-in files, the icons and the manual pages.
#
#   check_install.sh BUILD_DIR MIME_TYPE_OF SAMPLE [--with-editor] [--with-icons]
set -euo pipefail
build=$1 mime_type_of=$2 sample=$3
shift 3
flags=("$@")
source "$(dirname "$0")/expected_files.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
share=$root/usr/share
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
has_flag() { [[ " ${flags[*]} " == *" $1 "* ]]; }

DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log"
check_file_list "$root" "${flags[@]}" || fail "file list"

grep -qx 'Exec=/usr/bin/rivelin-host --automation' \
    "$share/dbus-1/services/com.corvell.Rivelin.service" || fail "D-Bus service Exec line"

# Validators: errors, warnings and hints all count.
for desktop in "$share"/applications/*.desktop; do
    output=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $output ]] ||
        fail "desktop-file-validate $(basename "$desktop"): $output"
done
for xml in "$share"/mime/packages/*.xml "$share"/metainfo/*.xml "$share"/icons/hicolor/scalable/*/*.svg; do
    [[ -e $xml ]] || continue
    xmllint --noout "$xml" || fail "xmllint $(basename "$xml")"
done
if has_flag --with-editor; then
    appstreamcli validate --no-net --no-color "$share/metainfo/com.corvell.rvplgedit.metainfo.xml" ||
        fail "appstreamcli validate"
    grep -q '^Name\[de\]=' "$share/applications/com.corvell.rvplgedit.desktop" ||
        fail "the editor's desktop file carries no translated name"
fi

# The MIME database built from the installed package alone, read as the editor (Qt) and as
# desktop scripts (xdg-mime, outside any desktop environment) read it.
output=$(XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1) && [[ -z $output ]] ||
    fail "update-mime-database: $output"
mkdir -p "$work/files" "$work/home"
in_scratch_desktop() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        XDG_CONFIG_HOME="$work/home" XDG_CONFIG_DIRS="$work/home" XDG_DATA_HOME="$work/home" \
        XDG_DATA_DIRS="$share:/usr/share" "$@"
}
cp "$sample" "$work/files/sample.rvplg"
cp "$sample" "$work/files/no-extension"
cp "$sample" "$work/files/UPPER.RVPLG"
# Another stream of the same component format is not a plug-in.
printf 'TPF0\x06TForm1\x05Form1\x00\x00' >"$work/files/form-stream"
expected=(
    sample.rvplg:application/x-rvplg
    no-extension:application/x-rvplg
    UPPER.RVPLG:application/x-rvplg
    form-stream:application/octet-stream
)
for entry in "${expected[@]}"; do
    file=$work/files/${entry%%:*} type=${entry#*:}
    got=$(in_scratch_desktop "$mime_type_of" "$file")
    [[ $got == "$type" ]] || fail "MIME type of ${entry%%:*} (Qt): $got, expected $type"
    got=$(in_scratch_desktop xdg-mime query filetype "$file")
    [[ $got == "$type" ]] || fail "MIME type of ${entry%%:*} (xdg-mime): $got, expected $type"
done

# A file manager's double-click: the desktop file that handles the type.
if has_flag --with-editor; then
    update-desktop-database "$share/applications"
    got=$(in_scratch_desktop xdg-mime query default application/x-rvplg)
    [[ $got == com.corvell.rvplgedit.desktop ]] || fail "default application of plug-ins: '$got'"
fi

# Each PNG icon has the size of its folder.
for png in "$share"/icons/hicolor/*x*/*/*.png; do
    [[ -e $png ]] || continue
    size=$(basename "$(dirname "$(dirname "$png")")")
    file -b "$png" | grep -q "PNG image data, ${size%x*} x ${size#*x}," ||
        fail "$png is not a ${size} PNG: $(file -b "$png")"
done

# Manual pages render without warnings and carry a NAME line for whatis.
for page in "$share"/man/man1/*.1.gz; do
    output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) &&
        [[ -z $output ]] || fail "man -l $(basename "$page"): $output"
    lexgrog "$page" >/dev/null || fail "lexgrog finds no NAME section in $(basename "$page")"
done

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "install into DESTDIR: all checks passed"

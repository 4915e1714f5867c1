# SPDX-License-Identifier: GPL-3.0-or-later
# expected_files [--with-editor] [--with-icons]: the files that an install under /usr holds,
# relative to the root, sorted. Sourced by the install and package checks.
expected_files() {
    local editor=false icons=false option
    for option; do
        case $option in
            --with-editor) editor=true ;;
            --with-icons) icons=true ;;
        esac
    done
    local contexts=(mimetypes:application-x-rvplg)
    {
        echo usr/bin/rvplg
        echo usr/bin/rivelin-host
        echo usr/libexec/rvplg/rvplg-full
        echo usr/share/applications/com.corvell.Rivelin.desktop
        echo usr/share/bash-completion/completions/rvplg
        echo usr/share/dbus-1/services/com.corvell.Rivelin.service
        echo usr/share/doc/rvplg/changelog.Debian.gz
        echo usr/share/doc/rvplg/changelog.gz
        echo usr/share/doc/rvplg/copyright
        echo usr/share/lintian/overrides/rvplg
        echo usr/share/man/man1/rivelin-host.1.gz
        echo usr/share/man/man1/rvplg.1.gz
        echo usr/share/mime/packages/com.corvell.rvplgedit.xml
        echo usr/share/rvplg/hbapi.dat
        if $editor; then
            echo usr/bin/rvplgedit
            echo usr/share/applications/com.corvell.rvplgedit.desktop
            echo usr/share/man/man1/rvplgedit.1.gz
            echo usr/share/metainfo/com.corvell.rvplgedit.metainfo.xml
            contexts+=(apps:com.corvell.rvplgedit)
        fi
        if $icons; then
            local entry size
            for entry in "${contexts[@]}"; do
                echo "usr/share/icons/hicolor/scalable/${entry%%:*}/${entry#*:}.svg"
                for size in 16 32 48 64 128 256; do
                    echo "usr/share/icons/hicolor/${size}x${size}/${entry%%:*}/${entry#*:}.png"
                done
            done
        fi
    } | LC_ALL=C sort
}

# files_under ROOT: the files and links under ROOT, relative to it, sorted.
files_under() {
    (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort
}

# check_file_list ROOT FLAGS...: fails with the difference when ROOT holds other files.
check_file_list() {
    local root=$1
    shift
    if ! diff -u <(expected_files "$@") <(files_under "$root") >&2; then
        echo "FAIL: the installed files differ from the expected ones (- expected, + installed)" >&2
        return 1
    fi
    if [[ " $* " != *" --with-icons "* ]]; then
        echo "NOTE: resources/icons/hicolor is missing; icons were not checked" >&2
    fi
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian copyright file against the source tree: each pattern of its Files fields
# names at least one file, so that a stanza cannot outlive the files it was written for, and
# each licence it names has its text.
#
#   copyright_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
copyright=$source_dir/resources/debian/copyright.in
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The patterns: the words of each Files field and its continuation lines.
mapfile -t patterns < <(awk '
    /^Files:/ { files = 1; sub(/^Files:/, ""); print; next }
    files && /^[ \t]/ { print; next }
    { files = 0 }' "$copyright" | tr -s ' \t' '\n' | sed '/^$/d')
((${#patterns[@]})) || fail "no Files fields"
cd "$source_dir"
for pattern in "${patterns[@]}"; do
    [[ $pattern == '*' ]] && continue
    # shellcheck disable=SC2206 # the pattern is to be expanded
    matches=($pattern)
    [[ -e ${matches[0]} ]] || fail "Files pattern $pattern names no file"
done

# Each licence that a Files stanza names ("A and B" names both) has a stand-alone paragraph.
mapfile -t named < <(awk '/^Files:/ { files = 1 } files && /^License:/ { print; files = 0 }' \
    "$copyright" | sed 's/^License: *//; s/ and /\n/g' | sort -u)
for licence in "${named[@]}"; do
    grep -q "^License: $licence\$" <(awk '/^Files:/ { files = 1 } /^$/ { files = 0 } !files' \
        "$copyright") || fail "no text for the licence $licence"
done

echo "${#patterns[@]} patterns, ${#named[@]} licences checked, $failures wrong"
((failures == 0))

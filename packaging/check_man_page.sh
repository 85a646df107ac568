#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the manual page orv(1) against the tool: groff and man find nothing
# to warn about, and the COMMANDS section has an entry for exactly the
# commands that "orv --help" lists.
# Usage: check_man_page.sh ORV_BINARY PAGE      (PAGE may be gzip-compressed)
set -euo pipefail
orv=$1
page=$2

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

warnings=$(zcat -f "$page" | groff -ww -man -z 2>&1) || fail "groff could not format $page"
[ -z "$warnings" ] || fail "groff warns about $page:"$'\n'"$warnings"
warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man could not show $page"
[ -z "$warnings" ] || fail "man warns about $page:"$'\n'"$warnings"

# "  name ARGUMENTS" lines (two spaces) after "Commands:" in the help text.
help_commands=$(LC_ALL=C.UTF-8 "$orv" --help | sed -n '/^Commands:/,/^$/p' | sed -n -E 's/^  ([-a-z]+).*/\1/p' | sort -u)
# The word after .B or .BI on the line after each .TP under .SH COMMANDS.
page_commands=$(zcat -f "$page" | sed -n '/^\.SH COMMANDS/,/^\.SH /p' |
    awk 'tp && /^\.BI? / { word = $2; gsub(/\\-/, "-", word); gsub(/"/, "", word); print word } { tp = /^\.TP/ }' |
    sort -u)
[ -n "$help_commands" ] || fail "orv --help lists no commands"
missing=$(comm -23 <(echo "$help_commands") <(echo "$page_commands"))
extra=$(comm -13 <(echo "$help_commands") <(echo "$page_commands"))
for command in $missing; do
    fail "orv --help lists '$command', which $page does not describe: add a .TP entry under COMMANDS"
done
for command in $extra; do
    fail "$page describes '$command', which orv --help does not list"
done

[ "$failed" -eq 0 ] || exit 1
echo "orv(1) formats without warnings and describes all $(echo "$help_commands" | wc -l) commands of orv --help"

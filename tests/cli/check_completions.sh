#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the shell completions of orv against its command table: the scripts
# the build made are what the tool prints now, each names every command and
# option that the help names, and bash (and fish) complete a command, an
# option, a file and a folder with them.
# Usage: check_completions.sh ORV COMPLETIONS_DIR WORK_DIR
set -euo pipefail
export LC_ALL=C.UTF-8  # the help in English, whatever the user's language
orv=$1
made=$2
work=$3
rm -rf "$work"
mkdir -p "$work"

failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

declare -A scripts=([bash]=bash/orv [zsh]=zsh/_orv [fish]=fish/orv.fish)
for shell in bash zsh fish; do
    cmp -s <("$orv" --completions "$shell") "$made/${scripts[$shell]}" ||
        fail "$made/${scripts[$shell]} is not what orv --completions $shell prints"
done

# The commands (a group's members after its name) and each one's options.
commands=$("$orv" --help | sed -n '/^Commands:/,/^$/p' | sed -n -E 's/^  ([-a-z]+( [a-z]+)?)  .*/\1/p' |
    grep -v '^help')
[ "$(echo "$commands" | wc -l)" -ge 20 ] || fail "orv --help lists only: $commands"
while read -r command; do
    # shellcheck disable=SC2086
    options=$("$orv" help $command | sed -n '/^Options:/,$p' | sed -n -E 's/^  (--[-a-z]+).*/\1/p')
    last=${command##* }
    grep -qF "'$command')" "$made/bash/orv" || fail "bash completes no command '$command'"
    grep -qF "'$command')" "$made/zsh/_orv" || fail "zsh completes no command '$command'"
    grep -qE "__fish_seen_subcommand_from ([a-z]+; and __fish_seen_subcommand_from )?$last'" "$made/fish/orv.fish" ||
        fail "fish completes no command '$command'"
    for option in $options; do
        grep -E "^    '$command'\) options=" "$made/bash/orv" | grep -qE "[' ]$option[' ]" ||
            fail "bash does not complete $option of $command"
        awk -v c="'$command')" '{ line = $0; sub(/^ +/, "", line) } line == c { on = 1; next } on && /;;/ { on = 0 } on' "$made/zsh/_orv" |
            grep -qF "'*$option" || fail "zsh does not complete $option of $command"
        grep -E "from $last' -l ${option#--}( |$)" "$made/fish/orv.fish" >/dev/null ||
            fail "fish does not complete $option of $command"
    done
done <<<"$commands"

for shell in zsh fish; do
    if command -v "$shell" >/dev/null; then
        "$shell" -n "$made/${scripts[$shell]}" || fail "$shell finds the script wrong"
    else
        fail "$shell is not installed (scripts/deps.sh test installs it)"
    fi
done

# bash completing as it does at a TAB: the words so far, the last one being
# completed; prints what it offers, one a line.
mkdir -p "$work/files/books" && touch "$work/files/book.xml" "$work/files/bob.vcf"
complete_in_bash() {
    (cd "$work/files" && bash --norc -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _orv; printf "%s\n" "${COMPREPLY[@]}"' bash "$made/bash/orv" "$@" | LC_ALL=C sort)
}
expect_bash() {
    local want=$1
    shift
    local got
    got=$(complete_in_bash "$@" | paste -sd ' ')
    [ "$got" = "$want" ] || fail "bash completes '$*' to '$got', not '$want'"
}
expect_bash "check"                           orv ch
expect_bash "account add-contact add-email add-event" orv a
expect_bash "add list remove"                 orv account ""
expect_bash "--first --formatted-name"        orv edit book.xml 2 --f
expect_bash "--password-command --password-file" orv account add --pa
expect_bash "bob.vcf book.xml books"          orv check b
expect_bash "book.xml books"                  orv import boo
expect_bash "book.xml books"                  orv import book.xml boo
expect_bash "books"                           orv sync b
expect_bash ""                                orv find book.xml b
expect_bash ""                                orv birthdays --days b
expect_bash "bob.vcf book.xml books"          orv birthdays --days 3 b
expect_bash "bob.vcf book.xml books"          orv birthdays --days = 3 b
expect_bash "book.xml books"                  orv account add --password-file boo
expect_bash "books"                           orv account add --user ann URL b
expect_bash "bob.vcf book.xml books"          orv check -- b
expect_bash "edit"                            orv help ed

# fish asked as at a TAB.
if command -v fish >/dev/null; then
    got=$(cd "$work/files" && fish --no-config -c "source $made/fish/orv.fish; complete -C 'orv edit book.xml 2 --fi'" |
        cut -f1 | paste -sd ' ')
    [ "$got" = "--first" ] || fail "fish completes 'orv edit book.xml 2 --fi' to '$got'"
    got=$(cd "$work/files" && fish --no-config -c "source $made/fish/orv.fish; complete -C 'orv show bo'" | cut -f1 |
        paste -sd ' ')
    [[ $got == *book.xml* ]] || fail "fish completes 'orv show bo' to '$got'"
fi

[ "$failed" -eq 0 ] || exit 1
echo "the completions of bash, zsh and fish name all $(echo "$commands" | wc -l) commands and their options"

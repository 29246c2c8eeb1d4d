# Bash completion for tavrel: its options, and after --game and --to the names of the games as
# the program itself lists them (tavrel --games). Options come before the numbers, so once a
# number is given nothing more is offered.

# Whether a word is an option: a '-' that does not start a number, as in -800 and -.5.
_tavrel_is_option() {
    [[ $1 == -* && $1 != -[0-9.]* ]]
}

# Completes the word at COMP_CWORD: $1 is the command, $2 the word, $3 the one before it.
_tavrel() {
    local command=$1 word=$2 before=$3
    COMPREPLY=()
    if [[ $before == --game || $before == --to ]]; then
        local names
        names=$("$command" --games 2>/dev/null | while read -r name _; do echo "$name"; done)
        mapfile -t COMPREPLY < <(compgen -W "$names" -- "$word")
        return
    fi
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        if [[ ${COMP_WORDS[i]} == --game || ${COMP_WORDS[i]} == --to ]]; then
            ((i++))
        elif ! _tavrel_is_option "${COMP_WORDS[i]}"; then
            return
        fi
    done
    mapfile -t COMPREPLY < <(compgen -W "--game --to --cm360 --in360 --for-cm360 --edpi --games
        --help -h --version" -- "$word")
}

complete -F _tavrel tavrel

# bash completion for corvane-cli: its commands and options, the bases 2 to 36 and the
# notations Arabic and Roman.

# Adds to COMPREPLY those of the words that begin with $cur, in any case, as the program
# reads notations in any case.
_corvane_cli_offer()
{
    local word
    for word; do
        [[ ${word,,} == "${cur,,}"* ]] && COMPREPLY+=("$word")
    done
}

_corvane_cli()
{
    # The notations' case folds as ASCII's, as the program folds it: in a Turkish locale
    # bash would lower the I of ARABIC to a dotless one.
    local LC_ALL=C
    local cur=${COMP_WORDS[COMP_CWORD]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        _corvane_cli_offer base roman --help --version
        return
    fi

    local -i count=COMP_CWORD
    # A digit count, after "--digits" or, split at the "=", after "--digits =", has no
    # list to offer.
    [[ ${COMP_WORDS[count - 1]} == --digits ]] && return
    [[ ${COMP_WORDS[count - 1]} == = && ${COMP_WORDS[count - 2]} == --digits ]] && return

    # The words before the one being completed: the command, its operands and options.
    local command=${COMP_WORDS[1]} operands=() given=" " word i ended=
    for ((i = 2; i < count; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -n $ended || $word != -?* ]]; then
            operands+=("$word")
            continue
        fi
        given+="$word "
        case $word in
        --) ended=1 ;;
        --digits)
            [[ ${COMP_WORDS[i + 1]-} == = ]] && ((i++))
            ((i++)) # the count
            ;;
        esac
    done

    case $command in
    base | roman) ;;
    *) return ;; # --help and --version stand alone
    esac

    if [[ -z $ended && $cur == -* ]]; then
        local options=(--batch --help --)
        [[ $command == base ]] && options+=(--digits)
        for word in "${options[@]}"; do
            [[ $given == *" $word "* ]] || _corvane_cli_offer "$word"
        done
        return
    fi

    if [[ $command == base ]]; then
        ((${#operands[@]} < 2)) && _corvane_cli_offer {2..36}
    elif ((${#operands[@]} == 0)); then
        _corvane_cli_offer Arabic Roman
    elif ((${#operands[@]} == 1)); then
        # The other notation than the first: naming one twice is wrong usage.
        case ${operands[0],,} in
        arabic) _corvane_cli_offer Roman ;;
        roman) _corvane_cli_offer Arabic ;;
        *) _corvane_cli_offer Arabic Roman ;;
        esac
    fi
}

complete -F _corvane_cli corvane-cli

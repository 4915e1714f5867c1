# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for rvplg, the command-line tool of the Rivelin "Send To" Plug In Editor.
# Completes the commands, each command's options and files of the kind it reads. The --click
# paths are left alone: listing them would run the plug-in's OnUpdate handlers at each Tab.

_rvplg() {
    local cur prev words cword
    _init_completion || return

    if ((cword == 1)); then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--help --version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W 'info dump build script vbs menu check help' -- "$cur"))
        fi
        return
    fi

    local i
    case ${words[1]} in
        info | dump | script)
            ((cword == 2)) && _filedir rvplg
            ;;
        build)
            if ((cword == 2)); then
                _filedir json
                [[ -z $cur || $cur == - ]] && COMPREPLY+=(-)
            elif ((cword == 3)); then
                _filedir rvplg
            fi
            ;;
        vbs)
            # What follows -- goes to the scripts as it stands.
            for ((i = 2; i < cword; i++)); do
                [[ ${words[i]} == -- ]] && { _filedir; return; }
            done
            [[ $prev == --timeout ]] && return
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W '--rivelin --timeout --' -- "$cur"))
            else
                _filedir vbs
            fi
            ;;
        check)
            case $prev in
                --format)
                    COMPREPLY=($(compgen -W 'text json sarif' -- "$cur"))
                    return
                    ;;
                --db)
                    _filedir dat
                    return
                    ;;
            esac
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W '--format --werror --rivelin --db' -- "$cur"))
            else
                _filedir '@(rvplg|vbs)'
            fi
            ;;
        menu)
            [[ $prev == --click ]] && return
            if [[ $cur == -* ]]; then
                COMPREPLY=($(compgen -W '--context --ctrl --rivelin --click' -- "$cur"))
                return
            fi
            # One plug-in file: offer files only until it is given.
            for ((i = 2; i < cword; i++)); do
                [[ ${words[i]} != -* && ${words[i - 1]} != --click ]] && return
            done
            _filedir rvplg
            ;;
    esac
} &&
    complete -F _rvplg rvplg

# logged LOG COMMAND... runs the command with its output going to the log
# file LOG, added to what is there. Only when the command fails is the log
# shown, so that a step that works prints nothing and one that breaks
# prints all it said; its status is returned.
logged() {
    log=$1
    shift
    mkdir -p "$(dirname "$log")"
    if "$@" >>"$log" 2>&1; then
        return 0
    else
        status=$?
    fi
    echo "Failed: $*" >&2
    cat "$log" >&2
    return $status
}

# What the tests that play the installed game in a real window share; sourced, after `test_name` is set. Each test may
# define `explain_failure`, which a failure calls to print what it knows. Expects the build folder as its first argument.

build=$(realpath "$1")
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
export ALSOFT_DRIVERS=null

explain_failure() { :; }

fail() {
    echo "$test_name: $*" >&2
    explain_failure
    exit 1
}

# retry WHAT COMMAND...: repeats the command until it succeeds, for `retry_seconds` (120 unless set). A command that
# clicks is repeated more slowly than a burst of clicks comes, so that each click is the player's first after a pause.
retry() {
    local what=$1 deadline=$((SECONDS + ${retry_seconds:-120}))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || fail "waited in vain for $what"
        kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
        sleep 0.3
    done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Quillstone$' | head -n 1) && [ -n "$window" ]; }

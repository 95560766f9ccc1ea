# What the tests that play the installed game in a real window share; sourced, after `test_name` is set. Each test may
# define `explain_failure`, which a failure calls to print what it knows. Expects the build folder as its first argument.

build=$(realpath "$1")
work=$(mktemp -d)
game=
refused_game=
trap 'for started in $game $refused_game; do kill -KILL "$started" 2>/dev/null; done; rm -rf "$work"' EXIT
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

find_box() { box=$(xdotool search --onlyvisible --name '^Quillstone cannot start$' | head -n 1) && [ -n "$box" ]; }

# refused [--box NAME] TEXT COMMAND...: the command must fail, and print one line on standard error that contains the
# text. A box that tells the player why is closed by its key, as a player would; with --box, one must show, and a
# screenshot of it goes to $SCREENSHOTS/NAME.png where that is set.
refused() {
    local shot= shown= status=0 deadline=$((SECONDS + 60)) output
    if [ "$1" = --box ]; then
        shot=$2
        shift 2
    fi
    local text=$1
    shift
    # In a UTF-8 locale, the box's title is stored in an encoding that xdotool cannot read.
    LC_ALL=C "$@" >refused.log 2>&1 &
    refused_game=$!
    while kill -0 "$refused_game" 2>/dev/null; do
        [ $SECONDS -lt $deadline ] || fail "it did not end: $*"
        if [ -z "$shown" ] && find_box; then
            shown=1
            [ -z "$shot" ] || [ -z "${SCREENSHOTS:-}" ] || import -window root "$SCREENSHOTS/$shot.png"
            xdotool windowfocus --sync "$box" key Return
        fi
        sleep 0.2
    done
    wait "$refused_game" || status=$?
    refused_game=
    output=$(<refused.log)
    [ "$status" -ne 0 ] || fail "accepted: $*"
    [[ -z $shot || -n $shown ]] || fail "no box told why it ended: $*"
    [[ $output == *"$text"* && $output != *$'\n'* ]] || fail "expected one line with \"$text\", got: $output"
}

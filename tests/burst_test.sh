#!/usr/bin/env bash
# Clicks "No Thanks" on a finish panel in bursts, in a real window, as an impatient player does: none of the clicks
# may act on the pre-run screen that replaces the panel, nor on the offer that opens there by itself. Needs a display:
# run it under xvfb-run.
# Usage: tests/burst_test.sh BUILD_FOLDER [CLICKS...]
set -euo pipefail

test_name="burst test"
# Three unsteered levels are played to their ends.
retry_seconds=180
source "$(dirname "$0")/real_window.sh"
explain_failure() {
    [ ! -f game.out ] || echo "The pointer was last over: $(grep '^over' game.out | tail -n 1)" >&2
}

# The fourth level, whose finish leads to the pre-run screen that greets the fifth with the starter pack.
mkdir level4
echo '{"timeServerHost": ""}' >level4/settings.json
printf '%s\n' 'set LevelNo int 3' 'set ReviewRequested int 1' 'set IsChapterNew int 0' |
    "$build/quillstone-playtest" --save-dir level4 - >/dev/null

is_ready() { grep -q '^ready' game.out; }
started() { grep -qs '"level_started"' save/analytics.jsonl; }
# The game reports where the pointer would land whenever that changes: tappable, and its node's path.
over_no_thanks() {
    xdotool mousemove --window "$window" 180 454
    tail -n 1 game.out | grep -q ' 1 [-0-9 ]*Game/UI/Layers/Finish/LevelFinishPanel/NoThanks$'
}

[ $# -gt 1 ] || set -- "$1" 10 20 30
shift
for clicks; do
    rm -rf save
    cp -r level4 save
    "$build/quillstone" --save-dir save --size 360x640 --report-ready >game.out 2>game.log &
    game=$!
    retry "the game to be ready" is_ready
    retry "its window" find_window
    xdotool mousemove --window "$window" 180 320 click 1
    retry "the level to start" started
    # The level plays itself to its end when nobody steers.
    retry "the finish panel's No Thanks" over_no_thanks
    before=$(wc -l <save/analytics.jsonl)
    readies=$(grep -c '^ready' game.out)
    xdotool click --repeat "$clicks" --delay 50 1
    # Long enough for the next scene to settle and for its offer to open.
    sleep 4
    after=$(tail -n +$((before + 1)) save/analytics.jsonl)
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended it with status $?"
    game=
    ! grep -q '^error' game.log || fail "it logged an error: $(grep '^error' game.log)"
    ! grep -q '"level_started"' <<<"$after" || fail "$clicks clicks started the next level"
    ! grep -q '"starter_pack_' <<<"$after" || fail "$clicks clicks bought the starter pack"
    ! grep -q '"amount":-' <<<"$after" || fail "$clicks clicks spent: $(grep '"amount":-' <<<"$after")"
    # The game reports itself ready again once the next level's pre-run screen has settled.
    [ "$(grep -c '^ready' game.out)" -gt "$readies" ] || fail "$clicks clicks did not lead to the pre-run screen"
    ! grep '^over' game.out | tail -n 1 | grep -q LevelFinishPanel || fail "$clicks clicks left the finish panel open"
    echo "$clicks clicks acted on nothing after the panel."
done
echo "The burst test passed."

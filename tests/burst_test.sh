#!/usr/bin/env bash
# Clicks in bursts in a real window, as an impatient player does. Clicks on "No Thanks" on a finish panel may not act
# on the pre-run screen that replaces the panel, nor on the offer that opens there by itself; and clicks that begin on
# the rewards that open by themselves on level 2's pre-run screen may close them, but act on nothing that they covered.
# Needs a display: run it under xvfb-run.
# Usage: tests/burst_test.sh BUILD_FOLDER [CLICKS...]   (the counts of clicks on the finish panel)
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

# Level 2, whose pre-run screen opens its dialogues and then the rewards of a full bar of energy by themselves.
mkdir level2
echo '{"timeServerHost": ""}' >level2/settings.json
printf '%s\n' 'set LevelNo int 1' 'set MoneyCount int 200' 'set IsChapterNew int 0' |
    "$build/quillstone-playtest" --save-dir level2 - >/dev/null

is_ready() { grep -q '^ready' game.out; }
started() { grep -qs '"level_started"' save/analytics.jsonl; }
# launch SAVE SIZE: plays a copy of the save in a window of that size, once it is ready.
launch() {
    rm -rf save
    cp -r "$1" save
    "$build/quillstone" --save-dir save --size "$2" --report-ready >game.out 2>game.log &
    game=$!
    retry "the game to be ready" is_ready
    retry "its window" find_window
}
stop() {
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended it with status $?"
    game=
    ! grep -q '^error' game.log || fail "it logged an error: $(grep '^error' game.log)"
}
count_analytics() { if [ -f save/analytics.jsonl ]; then wc -l <save/analytics.jsonl; else echo 0; fi; }
analytics_since() { tail -n +$(($1 + 1)) save/analytics.jsonl 2>/dev/null || true; }
spends() { grep '"amount":-' || true; }
# The game reports where the pointer would land whenever that changes: tappable, and its node's path.
# over PATTERN: whether a press would now land on something tappable whose node's path matches.
over() { grep '^over' game.out | tail -n 1 | awk -v path="$1" '$8 == 1 && $NF ~ path { found = 1 } END { exit !found }'; }
over_no_thanks() {
    xdotool mousemove --window "$window" 180 454
    over '^Game/UI/Layers/Finish/LevelFinishPanel/NoThanks$'
}

[ $# -gt 1 ] || set -- "$1" 10 20 30
shift
for clicks; do
    launch level4 360x640
    xdotool mousemove --window "$window" 180 320 click 1
    retry "the level to start" started
    # The level plays itself to its end when nobody steers.
    retry "the finish panel's No Thanks" over_no_thanks
    before=$(count_analytics)
    readies=$(grep -c '^ready' game.out)
    xdotool click --repeat "$clicks" --delay 50 1
    # Long enough for the next scene to settle and for its offer to open.
    sleep 4
    stop
    after=$(analytics_since "$before")
    ! grep -q '"level_started"' <<<"$after" || fail "$clicks clicks started the next level"
    ! grep -q '"starter_pack_' <<<"$after" || fail "$clicks clicks bought the starter pack"
    [ -z "$(spends <<<"$after")" ] || fail "$clicks clicks spent: $(spends <<<"$after")"
    # The game reports itself ready again once the next level's pre-run screen has settled.
    [ "$(grep -c '^ready' game.out)" -gt "$readies" ] || fail "$clicks clicks did not lead to the pre-run screen"
    ! grep '^over' game.out | tail -n 1 | grep -q LevelFinishPanel || fail "$clicks clicks left the finish panel open"
    echo "$clicks clicks acted on nothing after the panel."
done

# Taps on through the dialogues, as slowly as a player who reads them, until the rewards take taps.
read_on() {
    if over '/Dialogue/Backdrop$'; then xdotool click 1 sleep 0.6; fi
    over '/RewardsPanel/'
}
# Moves the pointer up the middle of the window until it is over the Craft card, and sets `craft` to its middle.
find_craft() {
    local width=${size%x*} height=${size#*x} y
    for ((y = height - 40; y > height / 2; y -= 40)); do
        xdotool mousemove --window "$window" $((width / 2)) $y sleep 0.15
        if over '/CraftCard$'; then
            craft=$(tail -n 1 game.out | awk -v h="$height" '{ print int(($4 + $6) / 2), int(h - ($5 + $7) / 2) }')
            return 0
        fi
    done
    return 1
}

for size in 720x1280 720x1600; do
    # Aimed at "Tap to start", which lies under the rewards wherever nothing else does.
    launch level2 "$size"
    xdotool mousemove --window "$window" $((${size%x*} / 2)) $((${size#*x} * 35 / 100))
    retry "the rewards to take taps" read_on
    before=$(count_analytics)
    xdotool click --repeat 6 --delay 250 1 sleep 2
    ! analytics_since "$before" | grep -q '"level_started"' || fail "at $size, six clicks on the rewards started level 2"
    over '/TapToStart$' || fail "at $size, the clicks did not close the rewards over Tap to start: $(tail -n 1 game.out)"
    # A click on the Craft card after a pause buys it.
    find_craft || fail "at $size, no Craft card under the middle of the window"
    sleep 0.5
    before=$(count_analytics)
    xdotool mousemove --window "$window" $craft click 1 sleep 1
    stop
    analytics_since "$before" | grep -q '"source":"anvil_button"' || fail "at $size, a click on the Craft card bought nothing"

    # Aimed at the Craft card.
    launch level2 "$size"
    xdotool mousemove --window "$window" $craft
    retry "the rewards to take taps" read_on
    before=$(count_analytics)
    xdotool click --repeat 6 --delay 250 1 sleep 2
    over '/CraftCard$' || fail "at $size, the clicks did not close the rewards over the Craft card: $(tail -n 1 game.out)"
    stop
    after=$(analytics_since "$before")
    [ -z "$(spends <<<"$after")" ] || fail "at $size, six clicks on the rewards spent: $(spends <<<"$after")"
    ! grep -q '"level_started"' <<<"$after" || fail "at $size, six clicks on the rewards started level 2"
    echo "At $size, six clicks that began on the rewards closed them and acted on nothing that they covered."
done
echo "The burst test passed."

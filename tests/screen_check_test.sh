#!/usr/bin/env bash
# The screen check on copies of the late save, at the shortest and the tallest screen, all at once: see
# docs/playtest.md. The late save is made anew, by the soak's own scripts, in the folder given. It is played on its own
# day, and again on a day after its race has ended, which shows the race's end as the game starts.
# Usage: tests/screen_check_test.sh PLAYTEST FOLDER [SCREEN]
set -euo pipefail
playtest=$1
folder=$2
only=${3:+ only $3}
"$(dirname "$0")/../tools/soak/late_save/make" "$playtest" "$folder/late"

pids=()
runs=()
for day in 2026-03-10T12:00:00Z 2026-03-15T12:00:00Z; do
    for size in 720x1280 720x1600; do
        run=${day%%T*}-$size
        rm -rf "${folder:?}/$run"
        cp -r "$folder/late" "$folder/$run"
        printf 'launch\nscreen-check%s\n' "$only" |
            "$playtest" --save-dir "$folder/$run" --now "$day" --size "$size" - >"$folder/$run.txt" 2>&1 &
        pids+=($!)
        runs+=("$run")
    done
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
# The faults, and the summaries, without the listing of the screen that a failure adds.
for run in "${runs[@]}"; do
    echo "On ${run%-*} at ${run##*-}:"
    grep -v $'^text\t\\|^tap\t' "$folder/$run.txt" || true
done
exit $status

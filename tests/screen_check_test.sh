#!/usr/bin/env bash
# The screen check on a copy of the late save, at the shortest and the tallest screen, side by side: see
# docs/playtest.md. The late save is made anew, by the soak's own scripts, in the folder given.
# Usage: tests/screen_check_test.sh PLAYTEST FOLDER [SCREEN]
set -euo pipefail
playtest=$1
folder=$2
only=${3:+ only $3}
"$(dirname "$0")/../tools/soak/late_save/make" "$playtest" "$folder/late"

pids=()
for size in 720x1280 720x1600; do
    rm -rf "$folder/$size"
    cp -r "$folder/late" "$folder/$size"
    printf 'launch\nscreen-check%s\n' "$only" |
        "$playtest" --save-dir "$folder/$size" --now 2026-03-10T12:00:00Z --size "$size" - >"$folder/$size.txt" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
# The faults, and the summary, without the listing of the screen that a failure adds.
grep -hv $'^text\t\\|^tap\t' "$folder"/720x1280.txt "$folder"/720x1600.txt || true
exit $status

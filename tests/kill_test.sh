#!/usr/bin/env bash
# Kills the real program a few times while it starts, buys and plays, and while it claims a race's reward. Needs a
# display that outlasts its last client: run it under xvfb-run, with the server argument -noreset.
# Usage: tests/kill_test.sh BUILD_FOLDER
set -euo pipefail

save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
printf '%s\n' 'set LevelNo int 3' 'set IsChapterNew int 0' | "$1/quillstone-playtest" --save-dir "$save/early" -
env -u WAYLAND_DISPLAY "$1/quillstone-soak" kills "$save/early" --kills 4 --now 2026-03-10T12:00:00Z
# The late save has the reward of its race pending a few days after the trials' day.
"$(dirname "$0")/../tools/soak/late_save/make" "$1/quillstone-playtest" "$save/late"
env -u WAYLAND_DISPLAY "$1/quillstone-soak" kills "$save/late" --kills 3 --only 'race reward' --now 2026-03-10T12:00:00Z

#!/usr/bin/env bash
# Installs the game and plays it in a real window, with a real pointer. Needs a display: run it under xvfb-run.
# Usage: tests/window_test.sh BUILD_FOLDER
set -euo pipefail

test_name="window test"
source "$(dirname "$0")/real_window.sh"
explain_failure() { cat game.log >&2 2>/dev/null || true; }

# click_until_reported EVENT [SAVE_FOLDER]
click_until_reported() {
    xdotool mousemove --window "$window" 180 300 mousedown 1 sleep 0.1 mouseup 1
    grep -qs "$1" "${2:-save}/analytics.jsonl"
}

# stop: ends the game by SIGTERM, which must end it well and without an error.
stop() {
    kill -TERM "$game"
    wait "$game" || fail "SIGTERM ended it with status $?"
    game=
    ! grep -q '^error' game.log || fail "it logged an error"
}

cmake --install "$build" --prefix installed >/dev/null
quillstone=$work/installed/bin/quillstone
[ -f installed/share/applications/quillstone.desktop ] || fail "no desktop entry was installed"
[ -f installed/share/icons/hicolor/scalable/apps/quillstone.svg ] || fail "no icon was installed"

mkdir save
echo '{"timeServerHost": ""}' >save/settings.json
"$quillstone" --save-dir save --size 360x640 >game.log 2>&1 &
game=$!
retry "its window" find_window
retry "a click to start the level" click_until_reported level_started
refused "save" "$quillstone" --save-dir save
stop

# Neither a missing sound device nor servers that cannot be reached are errors.
mkdir offline
echo '{"timeServerHost": "127.0.0.1", "timeServerPort": 9,
       "production": {"apiBaseUrl": "http://127.0.0.1:9", "chatBaseUrl": "ws://127.0.0.1:9"}}' >offline/settings.json
ALSOFT_DRIVERS=none "$quillstone" --save-dir offline --size 360x640 >game.log 2>&1 &
game=$!
retry "its window without sound or servers" find_window
retry "a click to start the level without sound or servers" click_until_reported level_started offline
stop

saved=$(cksum <save/save.db)
touch file
refused "--nonsense" "$quillstone" --nonsense
refused "display" env -u DISPLAY -u WAYLAND_DISPLAY "$quillstone" --save-dir save
refused "file/save" "$quillstone" --save-dir file/save
refused "OpenGL ES 3" env MESA_GLES_VERSION_OVERRIDE=2.0 "$quillstone" --save-dir save
sed 's/Dosis-ExtraBold/Dosis-NotOnDisk/' "$quillstone" >without_font
chmod +x without_font
refused "Dosis-NotOnDisk" ./without_font --save-dir save

# refuses_asset FILE CONTENTS TEXT: with those contents, or without the file when they are empty.
refuses_asset() {
    local file=installed/share/quillstone/assets/$1
    mv "$file" sound_asset
    [ -z "$2" ] || echo "$2" >"$file"
    refused "$1: $3" "$quillstone" --save-dir save
    mv sound_asset "$file"
}
refuses_asset sounds/pop.wav '' 'the asset is missing'
refuses_asset data/game_config.json '{' ''
refuses_asset levels/tower/last_stand.json '{"objects": [{"z": "far"}]}' 'objects[0].z'
[ "$saved" = "$(cksum <save/save.db)" ] || fail "a refused start changed the save"
echo "The window test passed."

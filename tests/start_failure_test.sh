#!/usr/bin/env bash
# Starts the installed game where it cannot go on: a box must tell the player why, and closing it must end the game
# with an error on standard error. Needs a display: run it under xvfb-run. With SCREENSHOTS set to a folder, each box
# is photographed there.
# Usage: tests/start_failure_test.sh BUILD_FOLDER
set -euo pipefail

test_name="start failure test"
source "$(dirname "$0")/real_window.sh"
explain_failure() { cat refused.log game.log >&2 2>/dev/null || true; }

cmake --install "$build" --prefix installed >/dev/null
quillstone=$work/installed/bin/quillstone

# A second copy on a save folder in use.
mkdir save
echo '{"timeServerHost": ""}' >save/settings.json
"$quillstone" --save-dir save --size 360x640 >game.log 2>&1 &
game=$!
retry "its window" find_window
refused --box in_use "is in use: the game is already running" "$quillstone" --save-dir save --size 360x640
kill -TERM "$game"
wait "$game" || fail "SIGTERM ended the first copy with status $?"
game=

# A save from a newer version, with a column more: nothing of it may change.
python3 -c 'import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
database.executescript("ALTER TABLE prefs ADD COLUMN origin; PRAGMA user_version = 99")
database.close()' save/save.db
files() { cat save/save.db save/save.backup.db save/cloud.json | cksum; }
saved=$(files)
refused --box newer "from a newer version of Quillstone" "$quillstone" --save-dir save
[ "$saved" = "$(files)" ] || fail "a save from a newer version was changed"
[ -z "$(find save -name '*.damaged-*')" ] || fail "a save from a newer version was taken for a damaged one"

# A save folder that cannot be made.
touch file
refused --box cannot_write "file/save cannot be written" "$quillstone" --save-dir file/save

# A graphics driver without the OpenGL ES 3 that the game needs: here, one that cannot be loaded.
refused --box no_graphics "offers no OpenGL ES 3" env SDL_VIDEO_X11_FORCE_EGL=1 SDL_VIDEO_EGL_DRIVER="$work/none.so" \
    "$quillstone" --save-dir graphics --size 360x640

# A save folder on a disk that is full: a small one of its own, filled, in a mount namespace of its own.
mkdir full
refused --box disk_full "database or disk is full" unshare --user --map-root-user --mount bash -c '
    mount -t tmpfs -o size=64k tmpfs full || exit
    cat /dev/zero >full/filler 2>/dev/null
    exec "$0" --save-dir full/save' "$quillstone"

echo "The start failure test passed."

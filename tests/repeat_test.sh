#!/usr/bin/env bash
# A seed's campaign is the same run on any day and at any load: plays an era of it twice, the second time a year
# later by the system's clock and beside two busy processes, and compares every level and the final save.
# Usage: tests/repeat_test.sh PLAYTEST
set -euo pipefail
playtest=$1
work=$(mktemp -d)
busy=()
cleanup() {
    for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/campaign.play" <<'EOF'
set CurrentChapterIndex int 2
set LevelNo int 17
set PreviousWorldCompleteLevel int 16
set LastPrestigeLevel int 16
set PrestigeLevel int 1
set PreviousWorldPrestigeLevel int 1
set PrestigeOnboardingCompleted int 1
set MoneyCount int 150
launch
campaign 3 verbose
quit
keys
EOF

mkdir "$work/a" "$work/b"
"$playtest" --seed 3 --save-dir "$work/a" "$work/campaign.play" >"$work/first"

for _ in 1 2; do
    (while :; do :; done) &
    busy+=($!)
done
later=()
if ! command -v faketime >/dev/null; then
    echo "faketime is missing: the second run is on the same day" >&2
elif grep -qa AddressSanitizer "$playtest"; then
    # Its clock calls into the loader from within the sanitizer's allocator, which then aborts.
    echo "faketime does not work with the address sanitizer: the second run is on the same day" >&2
else
    later=(faketime -f +400d)
fi
"${later[@]}" "$playtest" --seed 3 --save-dir "$work/b" "$work/campaign.play" >"$work/second"

# The local backend's file holds the player's account, and what it answered.
if ! diff "$work/first" "$work/second" || ! diff "$work/a/local_backend.json" "$work/b/local_backend.json"; then
    echo "FAIL: the same seed played differently the second time" >&2
    exit 1
fi
grep -q 'level  *[0-9]*:' "$work/first" || { echo "FAIL: no level was played" >&2; exit 1; }
echo "The same $(grep -c 'level  *[0-9]*:' "$work/first") levels and save, twice"

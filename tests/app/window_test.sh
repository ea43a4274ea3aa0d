#!/usr/bin/env bash
# Opens the real program on the current display, resizes its window, clicks through to the quiz and closes it.
set -euo pipefail
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2> /dev/null; rm -rf "$profile"' EXIT

# Clicks at that point of the window until the app's analytics show that it has reacted.
click_until() {
    until grep -qs "$3" "$profile/analytics.jsonl"; do
        kill -0 "$app"
        xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5
    done
}

# SDL's connection to the desktop lasts as long as the process.
echo leak:libdbus > "$profile/known-leaks"
export LSAN_OPTIONS=suppressions=$profile/known-leaks

openbox > /dev/null 2>&1 &
env -u WAYLAND_DISPLAY "$1" --profile "$profile" 2> "$profile/errors" &
app=$!
window=$(xdotool search --sync --onlyvisible --name '^Castorwynde$')
xdotool windowsize --sync "$window" 480 360  # the screen is now 480 x 270, from row 45

click_until 110 60 StartLoiHay
click_until 240 157 GLV
until ! kill -0 "$app" 2> /dev/null; do
    xdotool windowactivate "$window" key alt+F4 sleep 0.5 2> /dev/null || true
done
wait "$app" || { cat "$profile/errors"; exit 1; }
if grep '^error' "$profile/errors"; then exit 1; fi

#!/usr/bin/env bash
# The programs as a user meets them. Takes the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export XDG_DATA_HOME=$scratch SDL_AUDIODRIVER=dummy

expect_failure() { # status, part of the message, command...
    local status=0
    "${@:3}" >/dev/null 2>errors || status=$?
    [[ $status == "$1" ]] && grep -q "$2" errors || { echo "${*:3} gave $status: $(cat errors)"; exit 1; }
}

expect_failure 2 "no page is named" "$build/bin/probe" run c_9_9_9 </dev/null
expect_failure 2 "bad script line" "$build/bin/probe" run c_0_1_1 <<<"tap 1"
answered=$("$build/bin/probe" run c_0_3_3 <<<$'tap 70 135\nwait 7\ntap 70 100')
[[ $answered == '{"t":7,"event":"ENDOFPAGE","incorrectNum":1}' ]]

mkdir bare
cp "$build/bin/sporivex" bare/
expect_failure 1 "no resources" bare/sporivex
# A font that cannot be used is found before any window opens.
mkdir -p fontless/resources/fonts
cp "$build/bin/sporivex" fontless/
expect_failure 1 "Roboto-Regular.ttf cannot be used" env -u DISPLAY -u WAYLAND_DISPLAY fontless/sporivex
expect_failure 1 "no display" env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$build/bin/sporivex"

# The installed program, in a real window, clicked into the second lesson page and closed.
cmake --install "$build" --prefix "$scratch/installed" >/dev/null
cat >visit <<'VISIT'
installed/bin/sporivex >console & app=$!
trap 'kill $app 2>/dev/null' EXIT
until grep -q 'Application start' console; do sleep 0.1; done
window=$(xdotool search --sync --name '^Sporivex$')
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.5; }
until grep -q 'Learn --> Start' console; do
    click 1000 240 # Chromosomes
    click 616 120  # Learn
    click 768 583  # Yes
done
until grep -q 'Next Button' console; do click 1087 567; done
kill -TERM $app
wait $app
VISIT
env -u WAYLAND_DISPLAY xvfb-run -a -s '-noreset -screen 0 1280x800x24' timeout 120 bash visit || { cat console; exit 1; }
grep -q 'Application exit' console
if grep 'Cannot' console; then exit 1; fi

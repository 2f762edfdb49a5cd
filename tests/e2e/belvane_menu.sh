#!/usr/bin/env bash
# Belvane in a real window: its main menu (screenshot), then item 1's map scene to its end, back
# to the main menu and its last item. The program must end by itself with status 0.
source "$(dirname "$0")/e2e_lib.bash" "$@"

start_program belvane

# The main menu: the deep blue panel (palette 10) with the white page below it.
wait_pixel 1000 500 "10 30 75" "the menu panel"
[ "$(stat -c %s "$SHOT_FILE")" -ge $((1366 * 768 * 4)) ] || fail "the screenshot is too small"
check_pixel 30 30 "10 30 75" "the menu panel's corner"
check_pixel 700 700 "255 255 255" "the page below the panel"
keep belvane_menu

keys 1 Return  # main menu: item 1, the view from a summit
keys 4 Return  # its menu: the range on a map
# The map square's left side (black, pen width 5) on the white page; the menu panel is gone.
wait_pixel 600 300 "0 0 0" "the map square"
check_pixel 1000 500 "255 255 255" "the page where the panel was"

keys x x x x x x  # the scene's six key waits
keys 5 Return     # item menu: back to the main menu
keys 6 Return     # main menu: the end
wait_exit 5

elapsed=$(($(now_ms) - START_MS))
echo "belvane ran for $elapsed ms"

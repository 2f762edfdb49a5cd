#!/usr/bin/env bash
# Corlith in a real window: its main menu, the first set's answer 1 and the second set's answer 2
# (screenshots of their answer frames), back through each set menu to the main menu and its last
# item. The program must end by itself with status 0. Then the same walk again, several times,
# each closed by a close request at a random moment (close_at_random).
source "$(dirname "$0")/e2e_lib.bash" "$@"

start_program corlith

# The main menu: the deep blue panel (palette 10) with the white page below it.
wait_pixel 1000 500 "10 30 75" "the menu panel"
check_pixel 700 700 "255 255 255" "the page below the panel"

keys 1 Return  # main menu: the first set
keys 1 Return  # its menu: answer 1
# The answer frame: the page cell (fill 13, orange) and under it the number cell (fill 3, blue);
# the panel is gone.
wait_pixel 60 70 "255 190 90" "the page cell"
[ "$(stat -c %s "$SHOT_FILE")" -ge $((1366 * 768 * 4)) ] || fail "the screenshot is too small"
check_pixel 45 132 "0 50 180" "the number cell under the page cell"
check_pixel 1000 500 "255 255 255" "the page where the panel was"
keep corlith_answer

keys x x x x    # the answer's four key waits
keys 1 0 Return # set menu: back to the main menu
wait_pixel 1000 500 "10 30 75" "the menu panel again"
keys 2 Return   # main menu: the second set
keys 2 Return   # its menu: answer 2, the trapezoid and the cut rectangle
# Its frame stands at the top middle: the page cell from (400, 30), the number cell right of it.
wait_pixel 415 45 "255 190 90" "the second set's page cell"
check_pixel 672 40 "0 50 180" "the second set's number cell"
check_pixel 1000 500 "255 255 255" "the page where the panel was"
keep corlith_second_set
keys x x x x x x x x x x x x x  # the answer's thirteen key waits
keys 1 0 Return # set menu: back to the main menu
wait_pixel 1000 500 "10 30 75" "the menu panel after the second set"
walk_end
keys 3 Return   # main menu: the end
wait_exit 5

elapsed=$(($(now_ms) - START_MS))
echo "corlith ran for $elapsed ms"

close_at_random corlith

#!/usr/bin/env bash
# Ardwyn in a real window, one scene of every item through the menus: the introduction's first
# picture, the theorem's first proof, the converse's congruence task and the answer to practice
# problem 2. A screenshot of each (kept as PNG where the converter is built); the run ends at the
# main menu's last item with status 0. Then the same walk again, several times, each closed by a
# close request at a random moment (close_at_random).
source "$(dirname "$0")/e2e_lib.bash" "$@"

readonly PANEL="10 30 75"         # the main menu's panel
readonly KEY_WAIT_BOX="48 32 62"  # palette 4: the key-wait box
readonly STEEL_BLUE="20 50 95"  # palette 12: the next-step box, square R, the first proof's square
readonly CHARCOAL="85 85 90"    # palette 8: squares P and Q
readonly BLACK="0 0 0"
readonly CRIMSON="185 0 75"    # palette 5: answers, right-angle marks

start_program ardwyn

# Item 1: its goal screen waits for a key, then the first picture and the item menu.
keys 1 Return
wait_pixel 110 662 "$KEY_WAIT_BOX" "the goal screen's key wait"
keys x
wait_pixel 300 230 "$STEEL_BLUE" "square R of the first picture"
keep ardwyn_item1
keys 2 Return  # back to the main menu
# Each item starts from the main menu on the screen: the item before it showed key-wait boxes too.
wait_pixel 1000 500 "$PANEL" "the main menu after item 1"

# Item 2: the first proof, its figure after the first key.
keys 2 Return 1 Return
wait_pixel 110 662 "$KEY_WAIT_BOX" "the first proof's key wait"
keys x
wait_pixel 1000 560 "$CHARCOAL" "the square on a"
check_pixel 900 200 "$STEEL_BLUE" "the square on c"
keep ardwyn_item2
keys x x x x x x x  # the other seven key waits
keys 7 Return       # back to the main menu
wait_pixel 1000 500 "$PANEL" "the main menu after item 2"

# Item 3: the congruence task, one pair, its answer, then 1 and the explanation's two waits.
keys 3 Return 1 Return
wait_pixel 110 662 "$KEY_WAIT_BOX" "the congruence task's key wait"
keys x
wait_pixel 105 670 "$STEEL_BLUE" "the next-step prompt"
keep ardwyn_item3
keys 1 Return x x
keys 7 Return  # back to the main menu
wait_pixel 1000 500 "$PANEL" "the main menu after item 3"

# Item 4: the answer to practice problem 2, to its end; the picture stays under the item menu.
keys 4 Return 2 Return
wait_pixel 110 662 "$KEY_WAIT_BOX" "the answer's first key wait"
check_pixel 744 240 "$BLACK" "side AB of the rectangle"
keys x x x x
# The last key erases the key-wait box; the right angle at C shows from an earlier key on.
wait_pixel 200 688 "255 255 255" "the key-wait box, erased"
check_pixel 1084 290 "$CRIMSON" "the right angle at C"
check_pixel 1104 240 "$BLACK" "side CD of the rectangle"
keep ardwyn_item4

keys 4 Return  # item menu: back to the main menu
walk_end
keys 5 Return  # main menu: the end
wait_exit 5

elapsed=$(($(now_ms) - START_MS))
echo "ardwyn ran for $elapsed ms"

close_at_random ardwyn

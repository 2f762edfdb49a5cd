#!/usr/bin/env bash
# Dravik in a real window, through every item: one scene of each, its picture checked at a point
# of its figure at its first key wait and again under the item menu's line after its last key,
# a screenshot of each (kept as PNG where the converter is built); back to the main menu after
# each item, and its last item at the end. The program must end by itself with status 0 and
# nothing on stderr. Then the same walk again, several times, each closed by a close request at a
# random moment (close_at_random).
source "$(dirname "$0")/e2e_lib.bash" "$@"

readonly PANEL="10 30 75"     # the main menu's panel
readonly KEY_WAIT_BOX="48 32 62"  # palette 4: the key-wait box
readonly WHITE="255 255 255"  # the page

readonly BLACK="0 0 0"
readonly BLUE="0 50 180"     # palette 3: the arrow, headings, the answers' cells
readonly SKY="120 200 240"   # palette 11: the ball boxes, the weight column's heading
readonly AMBER="255 190 90"  # palette 13: the tables' cells, the sheet, the page cells

# visit ITEM CHOICE WAITS LAST X Y "R G B" X2 Y2 "R2 G2 B2" WHAT: opens the item and the scene;
# at its first key wait checks the point (X, Y); presses a key at each of its key waits; once the
# item menu's line is back checks that the last step drew (X2, Y2), that the key-wait box is gone
# and that the point stays; keeps the screenshot and takes the item menu's last choice back to
# the main menu.
visit() {
  local item=$1 choice=$2 waits=$3 last=$4 x=$5 y=$6 colour=$7 x2=$8 y2=$9 colour2=${10} what=${11}
  keys "$item" Return "$choice" Return
  wait_pixel 110 657 "$KEY_WAIT_BOX" "item $item, $what: the first key wait"
  check_pixel "$x" "$y" "$colour" "item $item, $what: the first picture"
  # A stroke of the item menu line's first glyph ("①", or "P" for items 4 and 5): the scene
  # cleared the line away, and it comes back only after the scene's last step.
  local line_x=40
  ((item < 4)) || line_x=21
  check_pixel "$line_x" 674 "$WHITE" "item $item, $what: the page cleared under the scene"
  local i
  for ((i = 0; i < waits; ++i)); do keys x; done
  wait_pixel "$line_x" 674 "$BLACK" "item $item, $what: the item menu's line after the last step"
  check_pixel "$x2" "$y2" "$colour2" "item $item, $what: the last step"
  check_pixel 110 657 "$WHITE" "item $item, $what: the key-wait box after the last key"
  check_pixel "$x" "$y" "$colour" "item $item, $what: the first picture under the menu line"
  keep "dravik_item$item"
  keys "$last" Return
  wait_pixel 1000 500 "$PANEL" "the main menu after item $item"
}

start_program dravik
wait_pixel 1000 500 "$PANEL" "the main menu's panel"
keep dravik_main_menu

# Item 1, drawing at random: the two ball boxes, then the arrows to the samples.
visit 1 4 5 8 300 200 "$SKY" 530 212 "$BLUE" "drawing at random"
# Item 2, box plots of three sizes: the sixty means in tables, then the frame with three plots.
visit 2 2 1 4 40 62 "$AMBER" 300 515 "$BLACK" "box plots of three sizes"
# Item 3, the questionnaire: the sheet at once, its answer fields, the discussion step by step.
visit 3 1 8 6 1240 350 "$AMBER" 910 140 "$BLACK" "the questionnaire"
# Item 4, P216 questions 1 to 3: the page cell first, question 3's answer at the right.
visit 4 1 10 3 45 72 "$AMBER" 446 70 "$BLUE" "P216 questions 1 to 3"
# Item 5, P217 question 2: the page cell first, the table of ten drawn weights at the end.
visit 5 2 23 3 85 72 "$AMBER" 850 40 "$SKY" "P217 question 2"

walk_end
keys 7 Return  # main menu: the end
wait_exit 10
elapsed=$(($(now_ms) - START_MS))
echo "dravik ran through its items in $elapsed ms"

close_at_random dravik

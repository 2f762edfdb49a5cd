#!/usr/bin/env bash
# Belvane in a real window, through every item: one scene of each, its picture checked at a point
# of its figure when it opens and again under the item menu's line after its last key; back to the
# main menu after each item, and its last item at the end. The program must end by itself with
# status 0. Then the same walk again, several times, each closed by a close request at a random
# moment (close_at_random).
source "$(dirname "$0")/e2e_lib.bash" "$@"

BLACK="0 0 0"
AMBER="255 190 90"  # palette 13: filled figures, the textbook cells

start_program belvane
wait_pixel 1000 500 "10 30 75" "the main menu's panel"

# visit ITEM CHOICE WAITS LAST X Y "R G B" WHAT: opens the item and the scene, checks the point,
# presses a key at each of the scene's key waits, waits for the item menu's line (a stroke of its
# first glyph, "①") and checks that the picture stays, keeps the screenshot and takes the item
# menu's last choice back to the main menu.
visit() {
  local item=$1 choice=$2 waits=$3 last=$4 x=$5 y=$6 colour=$7 what=$8
  keys "$item" Return "$choice" Return
  wait_pixel "$x" "$y" "$colour" "item $item, $what"
  local i
  for ((i = 0; i < waits; ++i)); do keys x; done
  wait_pixel 40 674 "$BLACK" "item $item: the item menu's line after the last step"
  check_pixel "$x" "$y" "$colour" "item $item, $what, under the menu line"
  keep "belvane_item$item"
  keys "$last" Return
  wait_pixel 1000 500 "10 30 75" "the main menu after item $item"
}

visit 1 4 6 5 600 300 "$BLACK" "the map square's side"
visit 2 6 7 7 1050 300 "$AMBER" "question 5's filled triangle"
visit 3 1 12 7 1000 364 "$BLACK" "the example's chord"
visit 4 2 4 7 836 450 "$BLACK" "the cube's front edge"
visit 5 4 3 5 998 300 "$BLACK" "the cone's height"
# Item 5 once more: problem 1's textbook cell, alone on the page until the first key.
keys 5 Return 1 Return
wait_pixel 100 52 "$AMBER" "problem 1's textbook cell"
check_pixel 970 300 "255 255 255" "the page before the triangle"
keys x x x x x x x x x x x x x x 5 Return

walk_end
keys 6 Return  # main menu: the end
wait_exit 10
echo "belvane ran through its items in $(($(now_ms) - START_MS)) ms"

close_at_random belvane

#!/usr/bin/env bash
# Ardwyn in a real window: item 1, the reshaping scene, two left arrows (a right angle at C),
# a screenshot of that picture, then Enter, back to the main menu and its last item. The program
# must end by itself with status 0, within a few seconds.
source "$(dirname "$0")/e2e_lib.bash" "$@"

start_program ardwyn
keys 1 Return  # main menu: item 1, the introduction
keys x         # the goal screen's key wait: the first picture and the item menu
keys 1 Return  # item menu: the reshaping scene
keys x         # its prompt: the start shape with its measurements
keys Left Left # C moves under A: the angle at C is right

# The right-angle shape: square Q stands upright on CA, so a point right of C that the slanted
# square of the start shape left white is now charcoal (palette 8).
wait_pixel 560 440 "85 85 90" "square Q, upright at a right angle"
[ "$(stat -c %s "$SHOT_FILE")" -ge $((1366 * 768 * 4)) ] || fail "the screenshot is too small"
check_pixel 368 560 "85 85 90" "square P"
check_pixel 300 230 "20 50 95" "square R"
check_pixel 620 200 "255 255 255" "the page"
check_pixel 30 688 "48 32 62" "the prompt box"
# The screenshot as PNG (to look at: kept as ardwyn_intro.png), with the same colours as read
# from the xwd file.
png=$WORK_DIR/ardwyn_intro.$$.png
"$HERE/../../tools/xwd2png" "$SHOT_FILE" "$png" || fail "xwd2png"
sx=$((WIN_X + PAGE_X0 + (2 * 560 + 1) * SCALE_NUM / (2 * SCALE_DEN)))
sy=$((WIN_Y + PAGE_Y0 + (2 * 440 + 1) * SCALE_NUM / (2 * SCALE_DEN)))
got=$(convert "$png" -crop "1x1+$sx+$sy" +repage -depth 8 txt:- | sed -n 's/^0,0: (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p')
[ "$got" = "85 85 90" ] || fail "the PNG at square Q: $got"
mv -f "$png" "$WORK_DIR/ardwyn_intro.png"

keys Return    # the conclusion, then the item menu
keys 2 Return  # item menu: back to the main menu
keys 5 Return  # main menu: the end
wait_exit 5

elapsed=$(($(now_ms) - START_MS))
echo "ardwyn ran for $elapsed ms"

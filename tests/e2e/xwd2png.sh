#!/usr/bin/env bash
# tools/xwd2png on 24-bit screenshots: a small xwd file with 3 bytes a pixel (rows padded to 4
# bytes), in both byte orders, converts to a PNG with every pixel's colour as it was.
source "$(dirname "$0")/e2e_lib.bash" "$@"

xwd2png=$HERE/../../tools/xwd2png
files=$WORK_DIR/xwd2png.$$  # copies of the test may run side by side
CLEANUP='rm -f "$files".*'
colours=("255 0 0" "0 255 0" "0 0 255" "10 30 75" "255 246 196" "128 128 128")  # 3 x 2, by rows

be32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) $(($1 >> 8 & 255)) $(($1 & 255)); }

# write_xwd FILE BYTE_ORDER: a 3 x 2 TrueColor ZPixmap of depth 24 and 24 bits a pixel.
write_xwd() {
  local file=$1 order=$2 out="" field c
  # Header words: size, version, format, depth, width, height, x offset, byte order, unit, bit
  # order, pad, bits a pixel, bytes a line, visual class, red, green and blue masks, bits per
  # RGB, colormap entries, colours, window width, height, x, y, border; then the window name.
  for field in 102 7 2 24 3 2 0 "$order" 32 "$order" 32 24 12 4 $((0xFF0000)) $((0xFF00)) \
    $((0xFF)) 8 256 0 3 2 0 0 0; do
    out+=$(be32 "$field")
  done
  out+='t\x00'
  for row in 0 1; do
    for c in 0 1 2; do
      read -r r g b <<<"${colours[row * 3 + c]}"
      if ((order == 1)); then
        out+=$(printf '\\x%02x\\x%02x\\x%02x' "$r" "$g" "$b")
      else
        out+=$(printf '\\x%02x\\x%02x\\x%02x' "$b" "$g" "$r")
      fi
    done
    out+='\x00\x00\x00'
  done
  printf "$out" >"$file"
}

for order in 0 1; do
  write_xwd "$files.24bit-$order.xwd" "$order"
  [ "$(stat -c %s "$files.24bit-$order.xwd")" -eq $((102 + 2 * 12)) ] || fail "bad test file"
  "$xwd2png" "$files.24bit-$order.xwd" "$files.24bit-$order.png" || fail "xwd2png failed"
  got=$(convert "$files.24bit-$order.png" -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),\([0-9]*\): (\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\2 \1 \3 \4 \5/p' | sort -n |
    cut -d' ' -f3-)
  want=$(printf '%s\n' "${colours[@]}")
  [ "$got" = "$want" ] || fail "byte order $order: got $(tr '\n' '/' <<<"$got"), want $(tr '\n' '/' <<<"$want")"
done
"$xwd2png" 2>/dev/null && fail "xwd2png without arguments succeeded"
echo "24-bit xwd files convert exactly"

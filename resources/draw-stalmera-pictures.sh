#!/usr/bin/env bash
# Draws Stalmera's pictures with ImageMagick: the window icon and the four pictures of the start
# page (steel sheets, reinforcing bars, angle sections, pipe ends), JPEG images of their sizes.
# The pictures are committed; run this only to draw them anew.
set -euo pipefail
cd "$(dirname "$0")/stalmera"

# Icon: three tube ends in white on dark blue.
convert -size 32x32 xc:'#14285a' -fill none -stroke white -strokewidth 2 \
  -draw 'circle 9,10 9,4' -draw 'circle 23,10 23,4' -draw 'circle 16,22 16,16' \
  -strip PNG32:icon.png

# A stack of steel sheets, 162 x 84.
draws=()
for i in $(seq 0 7); do
  y=$((14 + i * 8))
  shade=$((120 + i * 12))
  draws+=(-fill "rgb($shade,$((shade + 8)),$((shade + 16)))" -draw "polygon 10,$y 136,$y 152,$((y + 7)) 24,$((y + 7))")
done
convert -size 162x84 gradient:'#e9edf1-#b7c0ca' -stroke '#2e3842' -strokewidth 1 "${draws[@]}" \
  -quality 90 -strip sheets.jpg

# A bundle of reinforcing bars seen from their ends, 130 x 99.
draws=()
for row in 0 1 2 3; do
  for col in 0 1 2 3 4; do
    x=$((22 + col * 21 + (row % 2) * 10)); y=$((18 + row * 19))
    draws+=(-draw "circle $x,$y $((x + 8)),$y")
  done
done
convert -size 130x99 gradient:'#f0ece4-#c8bca8' -fill '#7a5a3c' -stroke '#3a2818' -strokewidth 2 "${draws[@]}" \
  -quality 90 -strip bars.jpg

# A heap of angle sections, 174 x 121.
draws=()
for i in 0 1 2 3 4; do
  x=$((16 + i * 28)); y=$((30 + (i % 2) * 22))
  draws+=(-draw "polygon $x,$y $((x + 10)),$y $((x + 10)),$((y + 50)) $((x + 40)),$((y + 50)) $((x + 40)),$((y + 60)) $x,$((y + 60))")
done
convert -size 174x121 gradient:'#e6eaee-#a4afba' -fill '#56616c' -stroke '#1e252c' -strokewidth 2 "${draws[@]}" \
  -quality 90 -strip angles.jpg

# Steel pipe ends, 195 x 128.
draws=()
for row in 0 1; do
  for col in 0 1 2 3; do
    x=$((30 + col * 44 + row * 22)); y=$((38 + row * 48))
    draws+=(-fill '#8d98a3' -draw "circle $x,$y $((x + 20)),$y" -fill '#2a3038' -draw "circle $x,$y $((x + 14)),$y")
  done
done
convert -size 195x128 gradient:'#eef1f4-#9aa6b2' -stroke '#1e252c' -strokewidth 2 "${draws[@]}" \
  -quality 90 -strip pipes.jpg

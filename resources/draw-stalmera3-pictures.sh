#!/usr/bin/env bash
# Draws Stalmera3's pictures with ImageMagick: the window icon, the start picture and the banner.
# The pictures are committed; run this only to draw them anew.
set -euo pipefail
cd "$(dirname "$0")/stalmera3"
bold=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
regular=/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf

# Icon: an I-beam section on a steel-blue tile.
convert -size 32x32 xc:none -fill '#2b4f7e' -draw 'roundrectangle 0,0 31,31 5,5' \
  -fill '#d9dee5' -stroke '#1a2a40' -strokewidth 1 \
  -draw 'polygon 6,6 25,6 25,10 18,10 18,21 25,21 25,25 6,25 6,21 13,21 13,10 6,10' \
  -strip PNG32:icon.png

# Start picture: the program's name over a few rolled sections, 367 x 375 in 256 colours.
convert -size 367x375 gradient:'#eef2f7-#9fb3c8' \
  -fill '#4a5d73' -stroke '#22303f' -strokewidth 2 \
  -draw 'polygon 40,170 120,170 120,184 88,184 88,256 120,256 120,270 40,270 40,256 72,256 72,184 40,184' \
  -draw 'polygon 150,170 220,170 220,184 166,184 166,256 220,256 220,270 150,270' \
  -draw 'polygon 250,170 266,170 266,254 330,254 330,270 250,270' \
  -fill none -strokewidth 12 -draw 'circle 110,320 110,298' \
  -fill '#4a5d73' -strokewidth 2 -draw 'circle 250,320 250,300' \
  -stroke none -fill '#1f3550' -font "$bold" -pointsize 36 -gravity north -annotate +0+40 'Стальмера 3.0' \
  -fill '#2f4a6b' -font "$regular" -pointsize 15 -annotate +0+95 'Расчет массы металлопроката' \
  -annotate +0+117 'по длине, количеству и площади' \
  -colors 256 -strip PNG8:start.png

# Banner: the enterprise's name with a light sweeping across, 12 frames repeating endlessly.
frames=()
for i in $(seq 0 11); do
  x=$(( i * 369 / 11 - 40 ))
  convert -size 369x41 gradient:'#b3261e-#f2c230' -rotate 0 \
    -fill 'rgba(255,255,255,0.45)' -draw "polygon $x,0 $((x + 40)),0 $((x + 20)),41 $((x - 20)),41" \
    -fill '#ffffff' -stroke '#5a1410' -strokewidth 1 -font "$bold" -pointsize 20 -gravity center \
    -annotate +0+0 'Норбаст — сервисные услуги' /tmp/banner-$i.png
  frames+=(/tmp/banner-$i.png)
done
convert -delay 12 -loop 0 "${frames[@]}" +dither -colors 32 -layers Optimize banner.gif
rm -f "${frames[@]}"

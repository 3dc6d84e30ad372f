#!/usr/bin/env bash
# Rebuilds the door transition's sheets with ImageMagick (committed; run only to change them): door1 holds the two
# door panels, door2 the 69 frames of the light that plays where they meet.
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

panel() {  # name width: a wooden panel with a lighter frame and a dark seam on the side that meets the other door
  convert -size "$2x760" gradient:'#8a5a32'-'#5e3a1e' -fill none -stroke '#c89a62' -strokewidth 10 \
    -draw "rectangle 24,24 $(($2 - 24)),735" -stroke '#3a2412' -strokewidth 6 -draw "line $3,0 $3,760" \
    +repage -depth 8 "$work/$1.png"
}
panel swap_left 436 433
panel swap_right 480 3
convert "$work/swap_left.png" "$work/swap_right.png" +append +repage -depth 8 -define png:exclude-chunks=date,time door1.png

for i in $(seq 1 69); do
  r=$(awk -v i="$i" 'BEGIN { printf "%d", 14 + 30 * sin(i / 69 * 3.14159) }')
  a=$(awk -v i="$i" 'BEGIN { printf "%.2f", 0.25 + 0.75 * sin(i / 69 * 3.14159) }')
  convert -size 96x96 xc:none -fill "rgba(255,236,160,$a)" -draw "circle 48,48 48,$((48 - r))" -blur 0x4 \
    -depth 8 "$work/light$(printf %04d "$i").png"
done
montage "$work"/light00*.png -tile 9x8 -geometry 96x96+0+0 -background none -depth 8 -define png:exclude-chunks=date,time door2.png

frame() {  # name x y w h
  printf '        <key>%s</key>\n        <dict>\n' "$1"
  printf '            <key>x</key><integer>%d</integer><key>y</key><integer>%d</integer>\n' "$2" "$3"
  printf '            <key>width</key><integer>%d</integer><key>height</key><integer>%d</integer>\n' "$4" "$5"
  printf '            <key>offsetX</key><real>0</real><key>offsetY</key><real>0</real>\n'
  printf '            <key>originalWidth</key><integer>%d</integer><key>originalHeight</key><integer>%d</integer>\n' "$4" "$5"
  printf '        </dict>\n'
}
sheet() {  # plist texture frames...
  {
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n<dict>\n    <key>frames</key>\n    <dict>\n'
    cat
    printf '    </dict>\n    <key>metadata</key>\n    <dict>\n        <key>format</key><integer>0</integer>\n'
    printf '        <key>textureFileName</key><string>%s</string>\n    </dict>\n</dict>\n</plist>\n' "$2"
  } > "$1"
}
{ frame swap_left.png 0 0 436 760; frame swap_right.png 436 0 480 760; } | sheet door1.plist door1.png
for i in $(seq 1 69); do frame "light$(printf %04d "$i").png" $(( (i - 1) % 9 * 96 )) $(( (i - 1) / 9 * 96 )) 96 96; done \
  | sheet door2.plist door2.png

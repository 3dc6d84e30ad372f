#!/usr/bin/env bash
# Rebuilds the showcase's GIFs with ImageMagick (committed; run only to change them).
set -euo pipefail
cd "$(dirname "$0")"

# A ball bouncing on a transparent screen, each frame cleared to the background before the next (disposal 2).
frames=()
for i in $(seq 0 11); do
  k=$(( i < 6 ? 5 - i : i - 6 ))
  y=$(( 4 + k * k * 3 / 2 ))
  frames+=(-page "+$((4 + i * 4))+$y" -size 16x16 xc:none -fill orange -draw "circle 8,8 8,1")
done
convert -dispose Background -delay 6 -page 64x64+0+0 -size 1x1 xc:none "${frames[@]}" -loop 0 bounce.gif

# A wheel with two spokes turning over an opaque backdrop, optimised into sub-frames with transparency.
frames=()
for i in $(seq 0 7); do
  read -r dx dy < <(awk -v a="$i" 'BEGIN { r = a * 3.14159265 / 8; printf "%d %d\n", 22 * sin(r), 22 * cos(r) }')
  frames+=(\( -size 64x64 xc:midnightblue -stroke none -fill gold -draw "circle 32,32 32,6" -stroke crimson -strokewidth 4
           -draw "line $((32 - dx)),$((32 - dy)) $((32 + dx)),$((32 + dy))"
           -draw "line $((32 - dy)),$((32 + dx)) $((32 + dy)),$((32 - dx))" \))
done
convert -delay 10 "${frames[@]}" -layers Optimize -loop 0 wheel.gif

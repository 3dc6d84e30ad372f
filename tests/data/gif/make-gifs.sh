#!/usr/bin/env bash
# Rebuilds the GIF fixtures of tests/sources/plugin/Gif with two independent encoders, ImageMagick's convert and
# gifsicle. The files are committed; run this only to change them (their bytes depend on the tools' versions).
set -euo pipefail
cd "$(dirname "$0")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ImageMagick: three full opaque frames on one palette, delays 100, 300 and 20 ms.
convert -delay 10 -size 24x16 xc:red \
  \( -size 24x16 xc:navy -fill yellow -draw "rectangle 4,3 12,10" \) \
  -delay 30 \( -size 24x16 xc:white -fill green -draw "circle 12,8 12,2" \) \
  -delay 2 \( -size 24x16 xc:black -fill orange -draw "rectangle 0,0 5,15" \) \
  -loop 0 im_full.gif

# ImageMagick's frame optimiser: a square moving over a checkerboard becomes sub-frames with transparent pixels.
frames=()
for x in 2 7 12 17 22; do
  convert -size 32x24 pattern:checkerboard -fill red -draw "rectangle $x,6 $((x + 7)),13" "$work/move-$x.png"
  frames+=("$work/move-$x.png")
done
convert -delay 8 "${frames[@]}" -layers Optimize -loop 0 im_optimized.gif

# ImageMagick, disposal 2 (restore to background): opaque squares on a larger screen, the first smaller than it.
convert -dispose Background -delay 10 -page 32x24+0+0 -size 8x8 xc:red \
  -page +8+4 xc:blue -page +16+12 xc:lime -page +4+14 -size 12x6 xc:yellow -loop 0 im_background.gif

# ImageMagick, disposal 3 (restore to previous): squares over a full background frame that stays.
convert -dispose None -delay 20 -size 32x24 xc:skyblue \
  -dispose Previous -page +2+2 -size 10x10 xc:red -page +12+8 xc:orange -page +20+14 xc:purple \
  -loop 0 im_previous.gif

# gifsicle: two 256-colour frames, so the second carries a local colour table, placed with an offset.
convert -size 16x16 xc:black -channel R -fx "i/15" -channel G -fx "j/15" +channel "$work/rg.gif"
convert -size 16x16 xc:black -channel B -fx "i/15" -channel G -fx "j/15" +channel -channel R -fx "0.5" +channel \
  "$work/bg.gif"
gifsicle -d 5 "$work/rg.gif" --position 8,8 "$work/bg.gif" --position 2,3 "$work/rg.gif" > gs_local.gif 2>/dev/null

# gifsicle, disposal 2 with a transparent index in one frame and frames at offsets.
convert -size 24x16 xc:red "$work/red.gif"
convert -size 8x6 xc:blue "$work/blue.gif"
convert -size 10x10 xc:none -fill lime -draw "circle 5,5 5,1" "$work/dot.gif"
convert -size 6x6 xc:yellow "$work/yellow.gif"
gifsicle --disposal=background -d 10 "$work/red.gif" --position 3,2 -d 20 "$work/blue.gif" \
  --position 12,4 "$work/dot.gif" --position 1,9 "$work/yellow.gif" > gs_background.gif 2>/dev/null

# gifsicle, disposal 3 over an interlaced background, with transparent pixels in the restored frames.
convert -size 24x16 xc:white -fill navy -draw "rectangle 0,8 23,15" "$work/ground.gif"
gifsicle -i -d 10 --disposal=none "$work/ground.gif" --disposal=previous --position 2,2 "$work/dot.gif" \
  --position 10,5 "$work/dot.gif" --position 6,1 "$work/blue.gif" > gs_previous.gif 2>/dev/null

# gifsicle's strongest optimiser over the opaque ImageMagick frames: shrunk rectangles and transparency.
gifsicle -O3 im_full.gif > gs_optimized.gif

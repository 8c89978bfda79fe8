#!/usr/bin/env bash
# Renders the committed icon files from the SVG sources, so the build needs no renderer.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")"

# 16 and 32 px have their own pixel-grid drawings; the rest scale the main one.
rsvg-convert -w 16 -h 16 quimbel-16.svg -o quimbel_16.png
rsvg-convert -w 32 -h 32 quimbel-32.svg -o quimbel_32.png
for n in 48 64 128 256; do
  rsvg-convert -w "$n" -h "$n" de.quimbel.Quimbel.svg -o "quimbel_$n.png"
done

# The sizes the window carries, as straight RGBA bytes (8 bits each, rows from the top): the
# window takes them as they are, without a PNG decoder at start (the sizes of
# QUIMBEL_WINDOW_ICON_SIZES in cmake/WindowIcons.cmake).
for n in 16 32 48 64; do
  convert "quimbel_$n.png" -depth 8 "rgba:quimbel_$n.rgba"
done

# Windows: one .ico holding every size.
convert quimbel_16.png quimbel_32.png quimbel_48.png quimbel_64.png quimbel_128.png quimbel_256.png \
  ../windows/quimbel.ico

# macOS: an .icns is a header and one PNG chunk per size, lengths big-endian.
be32() { printf "\\x$(printf %02x $(( $1 >> 24 & 255 )))\\x$(printf %02x $(( $1 >> 16 & 255 )))"; \
         printf "\\x$(printf %02x $(( $1 >> 8 & 255 )))\\x$(printf %02x $(( $1 & 255 )))"; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert -w 512 -h 512 de.quimbel.Quimbel.svg -o "$tmp/512.png"
chunks=(icp4:quimbel_16.png icp5:quimbel_32.png ic11:quimbel_32.png ic12:quimbel_64.png
        ic07:quimbel_128.png ic08:quimbel_256.png ic13:quimbel_256.png
        ic09:"$tmp/512.png" ic14:"$tmp/512.png")
: > "$tmp/body"
for chunk in "${chunks[@]}"; do
  type=${chunk%%:*} file=${chunk#*:}
  { printf %s "$type"; be32 $(( $(stat -c %s "$file") + 8 )); cat "$file"; } >> "$tmp/body"
done
{ printf icns; be32 $(( $(stat -c %s "$tmp/body") + 8 )); cat "$tmp/body"; } > ../macos/quimbel.icns

#!/usr/bin/env bash
# Renders the committed PNG icons from their SVG sources (needs rsvg-convert, Debian package librsvg2-bin).
# The application icon at 16 pixels comes from its own pixel-aligned drawing; the big drawing blurs there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons=$root/resources/icons
app=org.example.murvelmate
mime=application-x-murvel-puzzle
for size in 16 32 48 64 128 256; do
  dir=$icons/hicolor/${size}x${size}
  mkdir -p "$dir/apps" "$dir/mimetypes"
  source=$icons/hicolor/scalable/apps/$app.svg
  [ "$size" = 16 ] && source=$icons/app-16px.svg
  rsvg-convert -w "$size" -h "$size" "$source" -o "$dir/apps/$app.png"
  rsvg-convert -w "$size" -h "$size" "$icons/hicolor/scalable/mimetypes/$mime.svg" -o "$dir/mimetypes/$mime.png"
done

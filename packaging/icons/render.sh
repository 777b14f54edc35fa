#!/usr/bin/env bash
# Renders the PNG sizes of the icon from veltra.svg (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 48 128 256; do
    rsvg-convert --width "$size" --height "$size" veltra.svg --output "veltra-$size.png"
done

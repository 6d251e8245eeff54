#!/usr/bin/env bash
# Draws the app icon, assets/icon/ormalune.png (256x256): a round blue ragdoll
# head with big eyes on a warm yellow rounded square.
# Needs a python3 with pycairo (Debian: python3-cairo); PYTHON picks another one.
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.." && pwd)"
out="${1:-$root/assets/icon/ormalune.png}"

"${PYTHON:-python3}" - "$out" <<'PY'
import math
import sys

import cairo

SIZE = 256
YELLOW_TOP, YELLOW_BOTTOM = (1.00, 0.85, 0.33), (0.98, 0.70, 0.20)
BLUE_LIGHT, BLUE, BLUE_DARK = (0.45, 0.72, 1.00), (0.18, 0.47, 0.88), (0.10, 0.27, 0.60)
INK = (0.08, 0.12, 0.25)


def rounded_square(cr, x, y, size, radius):
    cr.new_sub_path()
    for cx, cy, start in ((x + size - radius, y + radius, -90), (x + size - radius, y + size - radius, 0),
                          (x + radius, y + size - radius, 90), (x + radius, y + radius, 180)):
        cr.arc(cx, cy, radius, math.radians(start), math.radians(start + 90))
    cr.close_path()


def ellipse(cr, cx, cy, rx, ry):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(rx, ry)
    cr.arc(0, 0, 1, 0, 2 * math.pi)
    cr.restore()


surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, SIZE, SIZE)
cr = cairo.Context(surface)

# The tile; everything after it is clipped to it.
rounded_square(cr, 8, 8, 240, 56)
tile = cairo.LinearGradient(0, 8, 0, 248)
tile.add_color_stop_rgb(0, *YELLOW_TOP)
tile.add_color_stop_rgb(1, *YELLOW_BOTTOM)
cr.set_source(tile)
cr.fill_preserve()
cr.clip()

# Shoulders of the ragdoll, below the head.
ellipse(cr, 128, 262, 86, 56)
cr.set_source_rgb(*BLUE_DARK)
cr.fill()

# The head, lit from the upper left.
head = cairo.RadialGradient(100, 84, 10, 128, 120, 92)
head.add_color_stop_rgb(0, *BLUE_LIGHT)
head.add_color_stop_rgb(1, *BLUE)
cr.arc(128, 120, 80, 0, 2 * math.pi)
cr.set_source(head)
cr.fill_preserve()
cr.set_line_width(6)
cr.set_source_rgb(*BLUE_DARK)
cr.stroke()

# Big eyes looking a little up and to the side, for a friendly, curious face.
for eye_x in (98, 158):
    ellipse(cr, eye_x, 112, 24, 29)
    cr.set_source_rgb(1, 1, 1)
    cr.fill_preserve()
    cr.set_line_width(3)
    cr.set_source_rgb(*BLUE_DARK)
    cr.stroke()
    cr.arc(eye_x + 5, 108, 13, 0, 2 * math.pi)
    cr.set_source_rgb(*INK)
    cr.fill()
    cr.arc(eye_x + 9, 102, 4.5, 0, 2 * math.pi)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()

# Cheeks and a small smile.
for cheek_x in (78, 178):
    ellipse(cr, cheek_x, 152, 13, 8)
    cr.set_source_rgba(1.0, 0.55, 0.65, 0.55)
    cr.fill()
cr.arc(128, 146, 17, math.radians(25), math.radians(155))
cr.set_line_width(6)
cr.set_line_cap(cairo.LINE_CAP_ROUND)
cr.set_source_rgb(*INK)
cr.stroke()

surface.write_to_png(sys.argv[1])
PY

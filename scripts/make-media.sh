#!/usr/bin/env bash
# Rebuilds Quillbar's pictures and sounds from the sources in resources/src/.
#
#   bash scripts/make-media.sh
#
# Needs: imagemagick librsvg2-bin sox espeak-ng (Debian package names).
# The outputs are committed, so the build never runs this; run it after editing a source and commit the results.
# Running it again without changes rewrites byte-identical files.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
SRC=$ROOT/resources/src
IMAGES=$ROOT/resources/images
ICONS=$ROOT/resources/icons/hicolor
MEDIA=$ROOT/media

need() {
    command -v "$1" >/dev/null 2>&1 || { echo "make-media.sh: '$1' not found (apt-get install $2)" >&2; exit 1; }
}
need rsvg-convert librsvg2-bin
need convert imagemagick
need identify imagemagick
need compare imagemagick
need sox sox
need espeak-ng espeak-ng

WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillbar-media.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$IMAGES" "$MEDIA"

fail() { echo "make-media.sh: $*" >&2; exit 1; }

# Reads a little-endian unsigned field of SIZE bytes at OFFSET.
field() { od -An -t "u$3" -j "$2" -N "$3" "$1" | tr -d ' '; }

# check_bmp FILE WIDTH HEIGHT BITS: an uncompressed Windows BMP with a 40-byte header.
check_bmp() {
    local f=$1
    [ "$(head -c 2 "$f")" = BM ] || fail "$f is not a BMP"
    [ "$(field "$f" 14 4)" = 40 ] || fail "$f: header is not BITMAPINFOHEADER"
    [ "$(field "$f" 18 4)" = "$2" ] || fail "$f: width is not $2"
    [ "$(field "$f" 22 4)" = "$3" ] || fail "$f: height is not $3"
    [ "$(field "$f" 28 2)" = "$4" ] || fail "$f: not $4 bits per pixel"
    [ "$(field "$f" 30 4)" = 0 ] || fail "$f: compressed"
}

# Pictures the program keys out: every pixel of the bottom-left pixel's colour becomes transparent.
# The SVG is drawn without a background. Its anti-aliased outer edge is cut at half coverage, keeping the
# (dark outline) colour of the edge pixels and putting pure white everywhere else, so no pale fringe is left
# to show on a dark window. The inner edges keep their anti-aliasing.
flatten_keyed() { # SVG OUT.png
    rsvg-convert -o "$WORK/rgba.png" "$1"
    convert "$WORK/rgba.png" -channel A -threshold 50% +channel \
        -background white -alpha remove -alpha off "$2"
    convert "$WORK/rgba.png" -alpha extract -threshold 50% -negate "$WORK/ground.png"
}

# After writing a keyed picture: the ground is pure white and nothing else is.
check_keyed() { # OUT.bmp
    local diff corner
    convert "$1" -fill black +opaque white "$WORK/white.png"
    diff=$(compare -metric AE "$WORK/ground.png" "$WORK/white.png" null: 2>&1 || true)
    [ "$diff" = 0 ] || fail "$1: $diff pixels differ between the white ground and the drawing's shape"
    corner=$(convert "$1" -format '%[pixel:p{0,h-1}]' info:)
    case $corner in white | "srgb(255,255,255)") ;; *) fail "$1: bottom-left pixel is $corner, not white" ;; esac
}

bmp24() { # IN OUT
    convert "$1" -alpha off -type TrueColor -compress none "BMP3:$2"
}

bmp8() { # IN OUT
    convert "$1" -alpha off -dither FloydSteinberg -colors 256 -type Palette -compress none "BMP3:$2"
}

png_clean() { # IN OUT: PNG without time stamps, so reruns give identical files
    convert "$1" -strip -define png:exclude-chunk=date,time "PNG32:$2"
}

# Pixel art: food on the board (22 x 22) and the legend icons.
pixel() { # SVG OUT W H
    rsvg-convert -o "$WORK/pixel.png" "$1"
    bmp24 "$WORK/pixel.png" "$2"
    check_bmp "$2" "$3" "$4" 24
}
pixel "$SRC/rabbit.svg" "$MEDIA/Rabbit.bmp" 22 22
pixel "$SRC/poison.svg" "$MEDIA/Poison.bmp" 22 22
pixel "$SRC/legend-rabbit.svg" "$IMAGES/legend-rabbit.bmp" 25 28
pixel "$SRC/legend-poison.svg" "$IMAGES/legend-poison.bmp" 24 24

# About picture and icon: 256 colours.
flatten_keyed "$SRC/snake.svg" "$WORK/snake.png"
bmp8 "$WORK/snake.png" "$IMAGES/snake.bmp"
check_bmp "$IMAGES/snake.bmp" 408 306 8
check_keyed "$IMAGES/snake.bmp"

flatten_keyed "$SRC/icon.svg" "$WORK/icon.png"
bmp8 "$WORK/icon.png" "$IMAGES/icon.bmp"
check_bmp "$IMAGES/icon.bmp" 255 200 8
check_keyed "$IMAGES/icon.bmp"

# High score screen: 24-bit.
flatten_keyed "$SRC/trophy.svg" "$WORK/trophy.png"
bmp24 "$WORK/trophy.png" "$IMAGES/trophy.bmp"
check_bmp "$IMAGES/trophy.bmp" 245 373 24
check_keyed "$IMAGES/trophy.bmp"

flatten_keyed "$SRC/banner.svg" "$WORK/banner.png"
bmp24 "$WORK/banner.png" "$IMAGES/banner.bmp"
check_bmp "$IMAGES/banner.bmp" 481 316 24
check_keyed "$IMAGES/banner.bmp"

# The banner's fan alone, for the languages whose two lines the program letters itself on it: banner.svg cut
# off before its lettering, so the stripes are drawn from the same source, pixel for pixel as in banner.bmp.
awk '/<g id="Congratulations-3d">/ { exit } { print } END { print "</svg>" }' "$SRC/banner.svg" >"$WORK/banner-fan.svg"
grep -q '<g id="stripes"' "$WORK/banner-fan.svg" || fail "banner.svg: no stripes before the lettering"
flatten_keyed "$WORK/banner-fan.svg" "$WORK/banner-fan.png"
bmp24 "$WORK/banner-fan.png" "$IMAGES/banner-fan.bmp"
check_bmp "$IMAGES/banner-fan.bmp" 481 316 24
check_keyed "$IMAGES/banner-fan.bmp"

# Desktop icons: the icon drawing in a square, padded frame on a transparent ground.
mkdir -p "$ICONS/scalable/apps"
sed -e '1s|width="255" height="200" viewBox="[^"]*"|width="256" height="256" viewBox="8 -45 402 402"|' \
    "$SRC/icon.svg" >"$ICONS/scalable/apps/quillbar.svg"
grep -q 'viewBox="8 -45 402 402"' "$ICONS/scalable/apps/quillbar.svg" || fail "icon.svg: unexpected first line"
for size in 16 32 48 64 128 256; do
    mkdir -p "$ICONS/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" -o "$WORK/icon-$size.png" "$ICONS/scalable/apps/quillbar.svg"
    png_clean "$WORK/icon-$size.png" "$ICONS/${size}x${size}/apps/quillbar.png"
    [ "$(identify -format '%wx%h' "$ICONS/${size}x${size}/apps/quillbar.png")" = "${size}x${size}" ] ||
        fail "quillbar.png: not ${size}x${size}"
done

# Sounds: 16-bit signed PCM, mono, 22050 Hz. Dither is off so that reruns give identical files.
SOX_OUT=(-r 22050 -c 1 -b 16 -e signed-integer)
# eat: a rising two-partial chirp with a quick decay.
sox -D -R -r 22050 -c 2 -n "${SOX_OUT[@]}" "$MEDIA/eat.wav" \
    synth 0.15 sine 1300:3300 sine 2600:6600 remix 1v0.8,2v0.2 fade q 0.004 0.15 0.11 gain -n -2
# ouch: spoken, trimmed of silence at both ends, short fades against clicks.
espeak-ng -v en-us -s 140 -p 70 -a 100 -w "$WORK/ouch-voice.wav" "Ouch!"
sox -D -R "$WORK/ouch-voice.wav" "${SOX_OUT[@]}" "$MEDIA/ouch.wav" \
    silence 1 0.005 1% reverse silence 1 0.005 1% fade q 0.03 reverse fade q 0.004 norm -1

echo "make-media.sh: pictures and sounds are up to date"

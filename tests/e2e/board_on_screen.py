#!/usr/bin/python3
"""Prints "LEFT TOP" of the game's board in a screenshot: the top left corner
of the first silver (192, 192, 192) stretch at least 500 pixels wide, the
board being 550 x 550. Ends with code 1 when there is none.

Usage: board_on_screen.py SCREENSHOT
"""
import subprocess
import sys

SILVER = b"\xc0\xc0\xc0"


def main():
    ppm = subprocess.run(["convert", sys.argv[1], "ppm:-"], capture_output=True,
                         check=True).stdout
    magic, size, _, pixels = ppm.split(b"\n", 3)
    assert magic == b"P6"
    width, height = map(int, size.split())
    row_bytes = 3 * width
    wanted = SILVER * 500
    for y in range(height):
        row = pixels[y * row_bytes:(y + 1) * row_bytes]
        at = row.find(wanted)
        while at >= 0 and at % 3 != 0:
            at = row.find(wanted, at + 1)
        if at >= 0:
            print(at // 3, y)
            return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Writes the seed pictures of the picture loader's fuzz target and tests.

Every valid picture shows the same pattern: squares of 4 x 4 pixels in
colours 0, 1, 2, 3 in turn along each row and column (only 0 and 1 in a
1-bit picture). Colour 0 is red, 1 blue, 2 green, 3 yellow, so that every
depth stores them exactly. The broken ones are cut short, lie about their
size, or are no bitmap at all.

Usage: make_corpus.py OUTPUT_DIR MEDIA_DIR
"""
import pathlib
import shutil
import struct
import sys

COLOURS = [(255, 0, 0), (0, 0, 255), (0, 255, 0), (255, 255, 0)]


def index(x, y, count):
    return (x // 4 + y // 4) % count


def info_header(size, width, height, bpp, compression=0, colours_used=0,
                masks=(0, 0, 0, 0), image_size=0):
    if size == 12:
        return struct.pack('<IhhHH', 12, width, height, 1, bpp)
    header = struct.pack('<IiiHHIIiiII', size, width, height, 1, bpp, compression,
                         image_size, 2835, 2835, colours_used, 0)
    if size >= 108:
        header += struct.pack('<IIII', *masks)
        header += b'BGRs' + bytes(36) + bytes(12)
    if size == 124:
        header += struct.pack('<IIII', 4, 0, 0, 0)
    return header


def palette(count, core=False):
    table = b''
    for i in range(count):
        r, g, b = COLOURS[i] if i < len(COLOURS) else (i, i, i)
        table += bytes([b, g, r]) if core else bytes([b, g, r, 0])
    return table


def bitmap(info, extra, pixels):
    offset = 14 + len(info) + len(extra)
    data = info + extra + pixels
    return b'BM' + struct.pack('<IHHI', 14 + len(data), 0, 0, offset) + data


def rows(width, height, bpp, top_down=False, encode=None):
    """Uncompressed pixel rows, each padded to 4 bytes."""
    count = 2 if bpp == 1 else 4
    out = b''
    order = range(height) if top_down else range(height - 1, -1, -1)
    for y in order:
        indices = [index(x, y, count) for x in range(width)]
        if bpp == 1:
            row = bytearray((width + 7) // 8)
            for x, i in enumerate(indices):
                row[x // 8] |= i << (7 - x % 8)
        elif bpp == 4:
            row = bytearray((width + 1) // 2)
            for x, i in enumerate(indices):
                row[x // 2] |= i << (4 if x % 2 == 0 else 0)
        elif bpp == 8:
            row = bytearray(indices)
        else:
            row = b''.join(encode(*COLOURS[i]) for i in indices)
        row = bytes(row)
        out += row + bytes(-len(row) % 4)
    return out


def rgb555(r, g, b):
    return struct.pack('<H', (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))


def rgb565(r, g, b):
    return struct.pack('<H', (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3))


def bgr(r, g, b):
    return bytes([b, g, r])


def bgrx(r, g, b):
    return bytes([b, g, r, 0])


def bgra(r, g, b):
    return bytes([b, g, r, 255])


def uncompressed(width, height, bpp, header=40, top_down=False, encode=None,
                 compression=0, masks=(0, 0, 0, 0), extra=b''):
    colours = 2 if bpp == 1 else (16 if bpp == 4 else 256) if bpp <= 8 else 0
    info = info_header(header, width, -height if top_down else height, bpp,
                       compression=compression, masks=masks)
    table = palette(colours, core=header == 12) if colours else b''
    return bitmap(info, extra + table, rows(width, height, bpp, top_down, encode))


def run_length_row(y, width, four_bit):
    """One row as runs of 4 pixels; some rows use the other escapes."""
    count = 4
    indices = [index(x, y, count) for x in range(width)]

    def pack(run):
        if four_bit:
            data = bytearray((len(run) + 1) // 2)
            for k, i in enumerate(run):
                data[k // 2] |= i << (4 if k % 2 == 0 else 0)
        else:
            data = bytearray(run)
        return bytes(data) + bytes(len(data) % 2)

    def encoded(run):
        value = run[0] << 4 | run[0] if four_bit else run[0]
        return bytes([len(run), value])

    out = b''
    x = 0
    if y == 1:  # the whole row given pixel by pixel
        return bytes([0, width]) + pack(indices)
    if y == 2:  # three pixels one by one, an odd count that needs padding
        out += bytes([0, 3]) + pack(indices[:3])
        x = 3
    while x < width:
        if y == 5 and x == 8:  # jump over two pixels, which keep colour 0
            out += encoded(indices[8:10]) + bytes([0, 2, 2, 0])
            x = 12
            continue
        end = min(width, (x // 4 + 1) * 4)
        out += encoded(indices[x:end])
        x = end
    return out


def run_length(width, height, four_bit):
    stream = b''
    for y in range(height - 1, -1, -1):
        stream += run_length_row(y, width, four_bit) + bytes([0, 0])
    stream += bytes([0, 1])
    bpp = 4 if four_bit else 8
    info = info_header(40, width, height, bpp, compression=2 if four_bit else 1,
                       image_size=len(stream))
    return bitmap(info, palette(16 if four_bit else 256), stream)


def gif():
    # A 1 x 1 GIF89a picture.
    return (b'GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00'
            b'!\xf9\x04\x00\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00'
            b'\x00\x02\x02D\x01\x00;')


def main():
    out = pathlib.Path(sys.argv[1])
    media = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    files = {}

    # Valid pictures.
    files['rgb1.bmp'] = uncompressed(22, 22, 1)
    files['rgb4.bmp'] = uncompressed(22, 22, 4)
    files['rgb8.bmp'] = uncompressed(22, 22, 8)
    files['rgb16.bmp'] = uncompressed(22, 22, 16, encode=rgb555)
    files['bitfields16.bmp'] = uncompressed(22, 22, 16, encode=rgb565, compression=3,
                                            extra=struct.pack('<III', 0xF800, 0x07E0, 0x001F))
    files['rgb24.bmp'] = uncompressed(22, 22, 24, encode=bgr)
    files['rgb32.bmp'] = uncompressed(22, 22, 32, encode=bgrx)
    files['v4-rgb24.bmp'] = uncompressed(22, 22, 24, header=108, encode=bgr)
    files['v5-bitfields32.bmp'] = uncompressed(
        22, 22, 32, header=124, encode=bgra, compression=3,
        masks=(0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000))
    files['core8.bmp'] = uncompressed(22, 22, 8, header=12)
    files['core24.bmp'] = uncompressed(22, 22, 24, header=12, encode=bgr)
    files['topdown24.bmp'] = uncompressed(22, 22, 24, top_down=True, encode=bgr)
    files['rle4.bmp'] = run_length(22, 22, four_bit=True)
    files['rle8.bmp'] = run_length(22, 22, four_bit=False)
    files['small16x16.bmp'] = uncompressed(16, 16, 24, encode=bgr)
    files['large40x40.bmp'] = uncompressed(40, 40, 24, encode=bgr)
    files['Rabbit.bmp'] = (media / 'Rabbit.bmp').read_bytes()
    files['Poison.bmp'] = (media / 'Poison.bmp').read_bytes()

    # Broken ones.
    rabbit = files['Rabbit.bmp']
    for cut in (2, 14, 30, 54, 300, len(rabbit) - 1):
        files[f'cut-rabbit-{cut}.bmp'] = rabbit[:cut]
    files['cut-rle4-119.bmp'] = files['rle4.bmp'][:119]
    files['cut-rgb1.bmp'] = files['rgb1.bmp'][:-5]
    files['cut-rgb8.bmp'] = files['rgb8.bmp'][:-30]
    files['cut-rgb32.bmp'] = files['rgb32.bmp'][:-100]
    rle8 = files['rle8.bmp']
    jump = rle8.index(bytes([0, 2, 2, 0]))
    files['cut-rle8-jump.bmp'] = rle8[:jump + 3]
    rle4 = files['rle4.bmp']
    jump = rle4.index(bytes([0, 2, 2, 0]))
    files['cut-rle4-jump.bmp'] = rle4[:jump + 2]
    files['rle8-no-end.bmp'] = rle8[:-2]
    past = bytearray(rle8)
    past[struct.unpack_from('<I', rle8, 10)[0]] = 30  # the first run, longer than a row
    files['rle8-run-past-row.bmp'] = bytes(past)
    tall = bytearray(rabbit)
    struct.pack_into('<i', tall, 22, -1500000)
    files['tall-negative.bmp'] = bytes(tall)
    wide = bytearray(rabbit)
    struct.pack_into('<i', wide, 18, 100000)
    files['too-wide.bmp'] = bytes(wide)
    header52 = bytearray(files['rgb24.bmp'])
    struct.pack_into('<I', header52, 14, 52)
    files['header-52.bmp'] = bytes(header52)
    colours = bytearray(files['rgb8.bmp'])
    struct.pack_into('<I', colours, 46, 300)
    files['palette-too-big.bmp'] = bytes(colours)
    offset = bytearray(files['rgb8.bmp'])
    struct.pack_into('<I', offset, 10, 20)
    files['offset-in-header.bmp'] = bytes(offset)
    short = bytearray(files['rgb8.bmp'])
    struct.pack_into('<I', short, 46, 2)  # colours 2 and 3 lie past the table
    files['short-palette8.bmp'] = bytes(short)
    files['gif-as-bmp.bmp'] = gif()
    files['empty.bmp'] = b''

    for name, data in sorted(files.items()):
        (out / name).write_bytes(data)
    print(f'{len(files)} files in {out}')


if __name__ == '__main__':
    main()

#!/usr/bin/env python3
"""Makes the placeholder images of the package's resources: the
bitmaps 103 (128 x 147) and 104 (128 x 189) with 256 colours and the icon 102
with one 48 x 48 image in 24-bit colour. The original artwork is not
available; these are plain gradients of the same sizes and formats.

Run from this directory: python3 make_placeholder_images.py
"""
import struct


def bmp8(path, width, height):
    palette = b"".join(struct.pack("<BBBB", i, (i * 3) // 4, 255 - i, 0) for i in range(256))  # B, G, R, 0
    row = (width + 3) & ~3
    pixels = bytearray()
    for y in range(height):  # bottom-up
        line = bytes(((x * 2 + y) * 255 // (2 * width + height)) & 0xFF for x in range(width))
        pixels += line + b"\0" * (row - width)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(pixels), 2835, 2835, 256, 0)
    with open(path, "wb") as f:
        f.write(header + info + palette + bytes(pixels))


def ico24(path, size):
    row = (size * 3 + 3) & ~3
    xor = bytearray()
    for y in range(size):
        for x in range(size):
            xor += bytes((x * 255 // size, y * 255 // size, 0x80))  # B, G, R
        xor += b"\0" * (row - size * 3)
    mask_row = ((size + 31) // 32) * 4
    mask = b"\0" * (mask_row * size)  # every pixel opaque
    info = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + bytes(xor) + mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 24, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(icondir + entry + image)


if __name__ == "__main__":
    bmp8("package_103.bmp", 128, 147)
    bmp8("package_104.bmp", 128, 189)
    ico24("package_102.ico", 48)

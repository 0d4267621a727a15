#!/usr/bin/env python3
"""Runs formula-picture and checks that the page it saved carries formulas: dark ink on the page
colour in several bands down the page, and the pink of the condition bullets."""
import struct
import subprocess
import sys
import zlib


def read_png_rgba(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour == 6, "expected 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, rows


def main():
    tool, out = sys.argv[1], sys.argv[2]
    subprocess.run([tool, out], check=True)
    width, height, rows = read_png_rgba(out)
    ink_rows, pink = 0, 0
    for line in rows:
        dark = 0
        for x in range(0, width * 4, 4):
            r, g, b = line[x], line[x + 1], line[x + 2]
            if r < 80 and g < 80 and b < 90:
                dark += 1
            elif r > 180 and g < 90 and 70 < b < 150:
                pink += 1
        ink_rows += dark > 3
    print(f"{width}x{height}: {ink_rows} rows with formula ink, {pink} bullet pixels")
    if ink_rows < height // 5 or pink < 10:
        sys.exit("the page does not show the formulas")


if __name__ == "__main__":
    main()

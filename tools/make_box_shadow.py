#!/usr/bin/env python3
"""Writes the engine's box-shadow images: white squares of 256, 128, 64, 32, 16 and 8 pixels whose alpha
falls smoothly and symmetrically from 255 at the centre to 0 in the outermost pixels (a blurred square).

Usage: tools/make_box_shadow.py resources/engine/texture/box-shadow
"""
import struct
import sys
import zlib
from pathlib import Path


def smoothstep(x: float) -> float:
    x = min(max(x, 0.0), 1.0)
    return x * x * (3.0 - 2.0 * x)


def profile(size: int) -> list[float]:
    # 0 in the outermost pixels, 1 at the centre, the same from both sides.
    half = (size - 1) / 2.0
    return [smoothstep(min(i, size - 1 - i) / half) for i in range(size)]


def png(size: int) -> bytes:
    p = profile(size)
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        for x in range(size):
            rows += bytes((255, 255, 255, int(round(255.0 * p[x] * p[y]))))

    def chunk(kind: bytes, data: bytes) -> bytes:
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main() -> None:
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for size in (256, 128, 64, 32, 16, 8):
        (out / f"{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()

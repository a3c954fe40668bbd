#!/usr/bin/env python3
"""Builds config/默认配置文件/FontMap.ini from a 12-pixel PCF bitmap font.

Each line of FontMap.ini is one two-byte GBK character followed by 36 hex
digits: its 12x12 one-bit glyph in the game's layout (three vertical strips of
four columns, each strip 12 rows of 4 bits, left strip first, 1 = ink). The
file is GBK text with CR LF line ends.

Default font: WenQuanYi Bitmap Song 12 px from the Debian package xfonts-wqy
(GPLv2 with font embedding exception). Only the Python standard library is
used, so the script runs on a bare Debian system:

    tools/make_fontmap.py [font.pcf] [output]
"""
import gzip
import struct
import sys
from pathlib import Path

DEFAULT_FONT = "/usr/share/fonts/X11/misc/wenquanyi_9pt.pcf"
DEFAULT_OUTPUT = Path(__file__).resolve().parent.parent / "config" / "默认配置文件" / "FontMap.ini"
CELL = 12
BASELINE = 10  # cell row just below the ascent of an ideograph

PCF_PROPERTIES = 1 << 0
PCF_ACCELERATORS = 1 << 1
PCF_METRICS = 1 << 2
PCF_BITMAPS = 1 << 3
PCF_BDF_ENCODINGS = 1 << 5
PCF_BDF_ACCELERATORS = 1 << 8
PCF_COMPRESSED_METRICS = 0x100


class Table:
    """One PCF table with its own byte order."""

    def __init__(self, data, offset):
        self.data = data
        (self.format,) = struct.unpack_from("<I", data, offset)
        self.big = bool(self.format & 4)
        self.pos = offset + 4

    def take(self, fmt):
        fmt = (">" if self.big else "<") + fmt
        values = struct.unpack_from(fmt, self.data, self.pos)
        self.pos += struct.calcsize(fmt)
        return values if len(values) > 1 else values[0]


class PcfFont:
    def __init__(self, data):
        if data[:4] != b"\x01fcp":
            raise ValueError("not a PCF font")
        (count,) = struct.unpack_from("<I", data, 4)
        self.tables = {}
        for i in range(count):
            kind, _fmt, _size, offset = struct.unpack_from("<IIII", data, 8 + 16 * i)
            self.tables[kind] = offset
        self.data = data
        self.properties = self._properties()
        self.ascent, self.descent = self._accelerators()
        self.metrics = self._metrics()
        self.bitmaps, self.bit_msb_first, self.row_pad = self._bitmaps()
        self.encoding = self._encodings()

    def _properties(self):
        t = Table(self.data, self.tables[PCF_PROPERTIES])
        n = t.take("i")
        raw = [t.take("iBi") for _ in range(n)]
        t.pos += (4 - (n & 3)) & 3
        size = t.take("i")
        strings = self.data[t.pos:t.pos + size]

        def text(at):
            return strings[at:strings.index(b"\0", at)].decode("latin-1")

        return {text(name): (text(value) if is_text else value) for name, is_text, value in raw}

    def _accelerators(self):
        kind = PCF_BDF_ACCELERATORS if PCF_BDF_ACCELERATORS in self.tables else PCF_ACCELERATORS
        t = Table(self.data, self.tables[kind])
        t.take("8B")  # flags
        return t.take("i"), t.take("i")

    def _metrics(self):
        t = Table(self.data, self.tables[PCF_METRICS])
        result = []
        if t.format & PCF_COMPRESSED_METRICS:
            for _ in range(t.take("h")):
                left, right, width, ascent, descent = (v - 0x80 for v in t.take("5B"))
                result.append((left, right, width, ascent, descent))
        else:
            for _ in range(t.take("i")):
                left, right, width, ascent, descent, _attr = t.take("hhhhhH")
                result.append((left, right, width, ascent, descent))
        return result

    def _bitmaps(self):
        t = Table(self.data, self.tables[PCF_BITMAPS])
        if (t.format >> 4) & 3:
            raise ValueError("scan units other than bytes are not supported")
        n = t.take("i")
        offsets = [t.take("i") for _ in range(n)]
        sizes = [t.take("i") for _ in range(4)]
        pad = t.format & 3
        start = t.pos
        blob = self.data[start:start + sizes[pad]]
        ends = offsets[1:] + [len(blob)]
        return [blob[a:b] for a, b in zip(offsets, ends)], bool(t.format & 8), 1 << pad

    def _encodings(self):
        t = Table(self.data, self.tables[PCF_BDF_ENCODINGS])
        min2, max2, min1, max1, _default = t.take("hhhhh")
        width = max2 - min2 + 1
        mapping = {}
        for row in range(min1, max1 + 1):
            for col in range(min2, max2 + 1):
                index = t.take("H")
                if index != 0xFFFF:
                    mapping[(row << 8) | col] = index
        return mapping

    def cell(self, codepoint):
        """The glyph as 12 rows of 12 booleans on the font's baseline, or None."""
        index = self.encoding.get(codepoint)
        if index is None:
            return None
        left, right, _width, ascent, descent = self.metrics[index]
        columns, rows = right - left, ascent + descent
        stride = ((columns + 7) // 8 + self.row_pad - 1) // self.row_pad * self.row_pad
        bits = self.bitmaps[index]
        grid = [[False] * CELL for _ in range(CELL)]
        # Ideographs are 11x11 on the baseline; put them in the top left corner so
        # that neighbouring glyphs keep one blank column and row between them.
        # Anything that would stick out is moved back in rather than cut.
        top = min(max(BASELINE - ascent, 0), max(CELL - rows, 0))
        left = min(max(left, 0), max(CELL - columns, 0))
        for y in range(rows):
            for x in range(columns):
                byte = bits[y * stride + x // 8]
                bit = (byte >> (7 - x % 8)) & 1 if self.bit_msb_first else (byte >> (x % 8)) & 1
                cx, cy = left + x, top + y
                if bit and 0 <= cx < CELL and 0 <= cy < CELL:
                    grid[cy][cx] = True
        return grid


def pack_glyph(grid):
    """18 bytes: bit k is column 4*(k//48) + k%4, row (k%48)//4; bit 7 of byte 0 first."""
    out = bytearray(18)
    for k in range(144):
        column, row = 4 * (k // 48) + k % 4, (k % 48) // 4
        if grid[row][column]:
            out[k // 8] |= 0x80 >> (k % 8)
    return bytes(out)


def gb2312_characters():
    """Every GB2312 character with its GBK bytes, in the order duplicates are resolved:
    level-1 hanzi first, then punctuation and full-width forms, other symbols, level-2 hanzi."""
    rows = list(range(16, 56)) + [1, 2, 3] + list(range(4, 10)) + list(range(56, 88))
    for row in rows:
        for col in range(1, 95):
            raw = bytes([0xA0 + row, 0xA0 + col])
            try:
                raw.decode("gb2312")
            except UnicodeDecodeError:
                continue
            # The editor reads texts as GBK, which maps A1A4 and A1AA to other
            # code points than GB2312 does.
            yield raw, raw.decode("gbk")


def main():
    font_path = Path(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_FONT)
    output = Path(sys.argv[2]) if len(sys.argv) > 2 else DEFAULT_OUTPUT
    data = font_path.read_bytes()
    if data[:2] == b"\x1f\x8b":
        data = gzip.decompress(data)
    font = PcfFont(data)
    if font.properties.get("PIXEL_SIZE") != CELL:
        raise SystemExit(f"{font_path}: pixel size {font.properties.get('PIXEL_SIZE')}, need {CELL}")

    chosen, seen, skipped = {}, set(), {"missing": 0, "blank": 0, "duplicate": 0}
    for raw, char in gb2312_characters():
        grid = font.cell(ord(char))
        if grid is None:
            skipped["missing"] += 1
            continue
        glyph = pack_glyph(grid)
        # A blank glyph would match every empty slot of a font region, and a
        # glyph shared by two characters can only ever decode as one of them.
        if not any(glyph):
            skipped["blank"] += 1
            continue
        if glyph in seen:
            skipped["duplicate"] += 1
            continue
        seen.add(glyph)
        chosen[raw] = glyph

    lines = [raw + glyph.hex().upper().encode("ascii") + b"\r\n" for raw, glyph in sorted(chosen.items())]
    output.write_bytes(b"".join(lines))
    print(f"{output}: {len(lines)} characters; skipped " + ", ".join(f"{v} {k}" for k, v in skipped.items()))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the crafted files that the own DICOM element stream must read (or refuse) safely into
testdata/dicom-stream-corpus: lying lengths, nested undefined lengths, truncations, deflated data.
Files named "ok-*" read; every other one must be refused with an error. The files are kept in the
repository; run this again only to change them."""
import os
import struct
import zlib

folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "dicom-stream-corpus")
LONG_VRS = (b"OB", b"OW", b"SQ", b"UN", b"UT")


def write(name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def el(g, e, vr, v, length=None, big=False):
    order = ">" if big else "<"
    if length is None:
        if len(v) % 2:
            v += b"\0" if vr in (b"UI", b"OB") else b" "
        length = len(v)
    if vr in LONG_VRS:
        return struct.pack(order + "HH", g, e) + vr + b"\0\0" + struct.pack(order + "I", length) + v
    return struct.pack(order + "HH", g, e) + vr + struct.pack(order + "H", length & 0xFFFF) + v


def implicit(g, e, v, length=None):
    return struct.pack("<HHI", g, e, len(v) if length is None else length) + v


def item(value, element=0xE000, length=None, big=False):
    order = ">" if big else "<"
    return struct.pack(order + "HHI", 0xFFFE, element, len(value) if length is None else length) + value


def undefined_sequence(g, e, items, big=False):
    order = ">" if big else "<"
    return struct.pack(order + "HH", g, e) + b"SQ\0\0" + struct.pack(order + "I", 0xFFFFFFFF) + items


SEQUENCE_END = struct.pack("<HHI", 0xFFFE, 0xE0DD, 0)
ITEM_END = struct.pack("<HHI", 0xFFFE, 0xE00D, 0)


def part10(ts, data):
    return b"\0" * 128 + b"DICM" + el(2, 0x10, b"UI", ts) + data


EXPLICIT = b"1.2.840.10008.1.2.1"
IMPLICIT = b"1.2.840.10008.1.2"
BIG = b"1.2.840.10008.1.2.2"
DEFLATED = b"1.2.840.10008.1.2.1.99"
JPEG = b"1.2.840.10008.1.2.4.50"


def image(big=False):
    def us(e, value):
        return el(0x28, e, b"US", struct.pack(">H" if big else "<H", value), big=big)
    return (el(0x10, 0x10, b"PN", b"Doe^Jo", big=big) + us(2, 1) + el(0x28, 4, b"CS", b"MONOCHROME2", big=big) +
            us(0x10, 2) + us(0x11, 2) + us(0x100, 16) + us(0x101, 12) + us(0x102, 11) + us(0x103, 0))


def main():
    pixels = bytes(range(8))
    reference = item(el(8, 0x1150, b"UI", b"1.2.840.10008.5.1.4.1.1.7") + el(8, 0x1155, b"UI", b"1.2.3"))
    sequence = el(8, 0x1140, b"SQ", reference, length=len(reference))
    data = sequence + image() + el(0x7FE0, 0x10, b"OW", pixels)
    write("ok-explicit.dcm", part10(EXPLICIT, data))
    write("ok-implicit.dcm", part10(IMPLICIT, implicit(8, 0x60, b"OT") + implicit(0x10, 0x10, b"Doe^Jo") +
                                    implicit(0x28, 0x10, struct.pack("<H", 2)) + implicit(0x7FE0, 0x10, pixels)))
    write("ok-big-endian.dcm", part10(BIG, image(big=True) + el(0x7FE0, 0x10, b"OW", pixels[::-1], big=True)))
    fragments = item(b"") + item(b"\xFF\xD8\xFF\xD9") + item(b"ab") + item(b"cdef") + SEQUENCE_END
    write("ok-encapsulated.dcm", part10(JPEG, image() + struct.pack("<HH", 0x7FE0, 0x10) + b"OB\0\0" +
                                         struct.pack("<I", 0xFFFFFFFF) + fragments + el(0x7FE1, 0x10, b"LO", b"after")))
    nested = b""
    for level in range(20):
        nested = undefined_sequence(0x40, 0xA730, item(nested, length=0xFFFFFFFF) + ITEM_END + SEQUENCE_END)
    write("ok-nested-undefined.dcm", part10(EXPLICIT, nested + el(0x40, 0xA731, b"LO", b"after")))
    deflate = zlib.compressobj(9, zlib.DEFLATED, -15)
    write("ok-deflated.dcm", part10(DEFLATED, deflate.compress(data) + deflate.flush()))
    write("ok-bare-implicit.dcm", implicit(8, 5, b"ISO_IR 100") + implicit(0x10, 0x20, b"X" * 130))
    write("ok-cut-inside-a-header.dcm", part10(EXPLICIT, image() + b"\x28\x00\x30"))

    write("bad-lying-value-length.dcm", part10(EXPLICIT, image() + el(8, 0x119, b"UT", b"short", length=0xFFFFFFF0)))
    write("bad-lying-pixel-length.dcm", part10(EXPLICIT, image() + el(0x7FE0, 0x10, b"OW", pixels, length=0x7FFFFFF0)))
    write("bad-lying-sequence-length.dcm", part10(EXPLICIT, el(8, 0x1140, b"SQ", reference, length=0x10000)))
    write("bad-lying-item-length.dcm", part10(EXPLICIT, undefined_sequence(8, 0x1140, item(b"", length=0x7FFFFFFF))))
    write("bad-lying-fragment-length.dcm", part10(JPEG, struct.pack("<HH", 0x7FE0, 0x10) + b"OB\0\0" +
                                                 struct.pack("<I", 0xFFFFFFFF) + item(b"") +
                                                 item(b"ab", length=0x7FFFFFFF)))
    write("bad-lying-meta-length.dcm", b"\0" * 128 + b"DICM" + el(2, 0x10, b"UI", EXPLICIT, length=0xFFF0))
    deep = b""
    for level in range(300):
        deep = undefined_sequence(0x40, 0xA730, item(deep, length=0xFFFFFFFF) + ITEM_END + SEQUENCE_END)
    write("bad-nested-too-deep.dcm", part10(EXPLICIT, deep))
    inner = el(0x28, 0x10, b"US", b"\x01\x00")
    write("bad-item-overrun-by-its-elements.dcm", part10(EXPLICIT, undefined_sequence(8, 0x1140, item(inner, length=4))))
    write("bad-item-outside-a-sequence.dcm", part10(EXPLICIT, item(b"")))
    write("bad-only-meta-information.dcm", part10(EXPLICIT, b""))
    write("bad-shorter-than-a-preamble.dcm", b"\0" * 100)
    write("bad-unknown-transfer-syntax.dcm", part10(b"1.2.3.4", image()))
    write("bad-deflate-garbage.dcm", part10(DEFLATED, b"\xFF" * 64))
    write("bad-undefined-un-element.dcm", part10(EXPLICIT, struct.pack("<HH", 0x11, 0x1010) + b"UN\0\0" +
                                                  struct.pack("<I", 0xFFFFFFFF) + item(b"") + SEQUENCE_END))


if __name__ == "__main__":
    main()

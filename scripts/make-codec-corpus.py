#!/usr/bin/env python3
"""Writes the crafted files that the DICOM, BMP and PNM readers must refuse (or load) safely into
testdata/{dicom,bmp,pnm}-corpus. Files named "ok-*" load; every other one must be refused. The files are
kept in the repository; run this again only to change them."""
import os
import struct
import sys

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata")


def write(folder, name, data):
    path = os.path.join(root, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


LONG_VRS = (b"OB", b"OW", b"SQ", b"UN", b"UT")


def el(g, e, vr, v, length=None):
    if length is None:
        if len(v) % 2:
            v += b"\0" if vr in (b"UI", b"OB") else b" "
        length = len(v)
    if vr in LONG_VRS:
        return struct.pack("<HH", g, e) + vr + b"\0\0" + struct.pack("<I", length) + v
    return struct.pack("<HH", g, e) + vr + struct.pack("<H", length & 0xFFFF) + v


def us(e, value):
    return el(0x28, e, b"US", struct.pack("<H", value))


def image(columns=4, rows=1, bits=8, stored=None, photometric=b"MONOCHROME2", samples=1):
    stored = bits if stored is None else stored
    return (us(2, samples) + el(0x28, 4, b"CS", photometric) + us(0x10, rows) + us(0x11, columns) +
            us(0x100, bits) + us(0x101, stored) + us(0x102, (stored - 1) & 0xFFFF) + us(0x103, 0))


def item(value, element=0xE000, length=None):
    return struct.pack("<HHI", 0xFFFE, element, len(value) if length is None else length) + value


PRE = b"\0" * 128 + b"DICM"


def meta(ts):
    return el(2, 0x10, b"UI", ts)


def undefined(g, e, vr, items):
    return struct.pack("<HH", g, e) + vr + b"\0\0" + struct.pack("<I", 0xFFFFFFFF) + items


def dicom():
    native = PRE + image() + el(0x7FE0, 0x10, b"OB", b"\x01\x02\x03\x04")
    write("dicom-corpus", "ok-native.dcm", native)
    write("dicom-corpus", "bad-lying-pixel-length.dcm",
          PRE + image() + el(0x7FE0, 0x10, b"OB", b"\x01\x02\x03\x04", length=0x7FFFFFF0))
    write("dicom-corpus", "bad-lying-short-element.dcm",
          PRE + image()[:-10] + struct.pack("<HH", 0x28, 0x103) + b"US" + struct.pack("<H", 0xFFF0) + b"\0\0")
    write("dicom-corpus", "bad-short-pixel-data.dcm",
          PRE + image(columns=64, rows=64) + el(0x7FE0, 0x10, b"OB", b"\x01\x02"))
    write("dicom-corpus", "bad-short-16-bit-pixels.dcm",
          PRE + image(columns=3, rows=3, bits=16, stored=12) + el(0x7FE0, 0x10, b"OW", b"\x01\x02" * 8))
    write("dicom-corpus", "bad-short-planar-rgb.dcm",
          PRE + image(columns=4, rows=4, photometric=b"RGB", samples=3) + us(6, 1) +
          el(0x7FE0, 0x10, b"OB", b"\x01" * 40))
    write("dicom-corpus", "bad-32-bits-stored.dcm",
          PRE + image(bits=32, stored=32) + el(0x7FE0, 0x10, b"OB", b"\x01" * 16))
    write("dicom-corpus", "bad-preamble-only.dcm", PRE)
    write("dicom-corpus", "bad-empty.dcm", b"")
    write("dicom-corpus", "bad-tiny-encapsulation.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.70") + image() +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(b"", 0xE0DD)))
    write("dicom-corpus", "bad-undelimited-encapsulation.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.90") + image() +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(b"\xff\x4f\xff\x51" + b"\0" * 30)))
    write("dicom-corpus", "bad-lying-fragment.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.70") + image() +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(b"\xff\xd8\xff\xc3", length=0x7FFFFFF0)))
    write("dicom-corpus", "bad-jpeg-garbage.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.70") + image() +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(b"\xff\xd8\xff\xc3\x00\x0b\x08\x7f\xff\x7f\xff\x01\x01\x11\x00"
                                                         + b"\xff" * 17) + item(b"", 0xE0DD)))
    write("dicom-corpus", "bad-j2k-garbage.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.91") + image() +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(b"\xff\x4f\xff\x51\x00\x29" + b"\x7f" * 40) +
                    item(b"", 0xE0DD)))
    write("dicom-corpus", "bad-undefined-item-without-end.dcm",
          PRE + image() + undefined(0x0008, 0x1115, b"SQ", item(b"\xfe\xff\x00\xe0" + b"\0" * 7, length=0xFFFFFFFF)) +
          el(0x7FE0, 0x10, b"OB", b"\x01\x02\x03\x04"))
    write("dicom-corpus", "bad-icon-lies.dcm",
          PRE + el(0x88, 0x200, b"SQ", item(image(2, 2) + el(0x7FE0, 0x10, b"OB", b"\x01\x02", length=0x1000),
                                            length=0x7FFFFFFF)))
    write("dicom-corpus", "bad-icon-cut-element.dcm",
          PRE + el(0x88, 0x200, b"SQ", item(image(2, 2) + b"\xe0\x7f\x10\x00OB")))
    write("dicom-corpus", "bad-big-endian-twelve-bits.dcm",
          PRE + meta(b"1.2.840.10008.1.2.2") + struct.pack(">HH", 8, 0x60) + b"CS" + struct.pack(">H", 2) + b"OT" +
          b"".join(struct.pack(">HH", 0x28, e) + b"US" + struct.pack(">HH", 2, v)
                   for e, v in ((2, 1), (0x10, 1), (0x11, 2), (0x100, 16), (0x101, 12), (0x102, 11))) +
          struct.pack(">HH", 0x28, 4) + b"CS" + struct.pack(">H", 12) + b"MONOCHROME2 " +
          struct.pack(">HH", 0x7FE0, 0x10) + b"OW\0\0" + struct.pack(">I", 4) + b"\0\1\0\2")
    # A data set of 1024 x 256 whose JPEG 2000 main header (SOC, SIZ, COD, QCD) states 3997952 x 1024
    # samples in tiles of the data set's size, and whose JPEG frame (DQT, arithmetic SOF9) states
    # 30000 x 30000: refused before any decoder allocates for the size claimed.
    siz = struct.pack(">HHHIIIIIIIIHBBB", 0xFF51, 41, 0, 3997952, 1024, 0, 0, 1024, 256, 0, 0, 1, 7, 1, 1)
    cod = struct.pack(">HHBBHBBBBBB", 0xFF52, 12, 0, 0, 1, 0, 5, 4, 4, 0, 1)
    qcd = struct.pack(">HHB", 0xFF5C, 19, 0x40) + bytes([8 << 3] * 16)
    tile = struct.pack(">HHHIBB", 0xFF90, 10, 0, 0, 0, 1) + b"\xff\x93" + b"\x80" * 8 + b"\xff\xd9"
    j2k = b"\xff\x4f" + siz + cod + qcd + tile
    write("dicom-corpus", "bad-j2k-frame-larger-than-data-set.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.90") + image(columns=1024, rows=256) +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(j2k) + item(b"", 0xE0DD)))
    dqt = struct.pack(">HHB", 0xFFDB, 67, 0) + b"\x01" * 64
    sof = struct.pack(">HHBHHBBBB", 0xFFC9, 11, 8, 30000, 30000, 1, 1, 0x11, 0)
    sos = struct.pack(">HHBBBBBB", 0xFFDA, 8, 1, 1, 0, 0, 63, 0)
    jpeg = b"\xff\xd8" + dqt + sof + sos + b"\x00" * 16 + b"\xff\xd9"
    write("dicom-corpus", "bad-jpeg-frame-larger-than-data-set.dcm",
          PRE + meta(b"1.2.840.10008.1.2.4.70") + image(columns=1024, rows=256) +
          undefined(0x7FE0, 0x10, b"OB", item(b"") + item(jpeg) + item(b"", 0xE0DD)))
    write("dicom-corpus", "bad-photometric-one-byte.dcm",
          PRE + image(photometric=b"") .replace(b"CS\x00\x00", b"CS\x01\x00M", 1) + el(0x7FE0, 0x10, b"OB", b"\x01" * 4))


def bmp(width, height, bpp, compression, table, pixels, header_size=40, offset=None, colours=0):
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bpp, compression, len(pixels), 0, 0, colours, 0)
    info += b"\0" * (header_size - 40) if 40 <= header_size <= 4096 else b""
    data_offset = 14 + len(info) + len(table) if offset is None else offset
    return b"BM" + struct.pack("<IHHI", data_offset + len(pixels), 0, 0, data_offset) + info + table + pixels


def grey(n, step):
    return b"".join(struct.pack("<I", (i * step) * 0x010101) for i in range(n))


def bmps():
    write("bmp-corpus", "ok-grey.bmp", bmp(3, 2, 8, 0, grey(256, 1), b"\1\2\3\0\4\5\6\0"))
    write("bmp-corpus", "ok-rle8-runs-off-the-edge.bmp",
          bmp(2, 2, 8, 1, grey(256, 1), b"\xff\x07\x00\x02\xff\xff\x05\x01\x00\x01"))
    write("bmp-corpus", "bad-rows-missing.bmp", bmp(4000, 4000, 24, 0, b"", b"\0" * 64))
    write("bmp-corpus", "bad-rle8-no-end.bmp", bmp(4, 4, 8, 1, grey(256, 1), b"\x02\x05\x00\x03\x01"))
    write("bmp-corpus", "bad-rle4-absolute-past-end.bmp", bmp(8, 2, 4, 2, grey(16, 17), b"\x00\x20\x12"))
    write("bmp-corpus", "bad-header-size-past-end.bmp", bmp(2, 2, 8, 0, b"", b"\0" * 8, header_size=0x7FFFFFFF))
    write("bmp-corpus", "bad-data-offset-past-end.bmp", bmp(2, 2, 24, 0, b"", b"\0" * 16, offset=0x7FFFFFF0))
    write("bmp-corpus", "bad-truncated-table.bmp", bmp(2, 2, 8, 0, b"\0" * 10, b"")[:70])
    write("bmp-corpus", "bad-bitfields-without-masks.bmp", bmp(2, 1, 16, 3, b"", b"")[:56])
    write("bmp-corpus", "bad-height-min.bmp", bmp(2, -0x80000000, 24, 0, b"", b"\0" * 16))
    write("bmp-corpus", "bad-width-negative.bmp", bmp(-2, 2, 24, 0, b"", b"\0" * 16))
    write("bmp-corpus", "bad-compression-unknown.bmp", bmp(2, 2, 24, 9, b"", b"\0" * 16))
    write("bmp-corpus", "bad-headers-cut.bmp", bmp(2, 2, 24, 0, b"", b"\0" * 16)[:30])
    write("bmp-corpus", "bad-rle8-claims-60000-square.bmp",
          bmp(60000, 60000, 8, 1, grey(2, 255), b"\xff\x01" * 100 + b"\x00\x01", colours=2))


def pnms():
    write("pnm-corpus", "ok-plain-grey.pgm", b"P2 2 1 255 1 2\n")
    write("pnm-corpus", "ok-pam-grey.pam", b"P7\nWIDTH 2\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nENDHDR\n\x01\x02")
    write("pnm-corpus", "bad-raw-lies.pgm", b"P5 100000 100000 255\n\x01\x02\x03")
    write("pnm-corpus", "bad-raw-short-rows.ppm", b"P6 4 4 65535\n" + b"\x01" * 40)
    write("pnm-corpus", "bad-raw-bitmap-short.pbm", b"P4 17 3\n\xff\xff")
    write("pnm-corpus", "bad-huge-width.pgm", b"P5 2147483647 1 255\n\x01")
    write("pnm-corpus", "bad-number-too-large.pgm", b"P2 99999999999 1 255\n1")
    write("pnm-corpus", "bad-maxval-zero.pgm", b"P5 1 1 0\n\x01")
    write("pnm-corpus", "bad-maxval-huge.ppm", b"P6 1 1 70000\n\x01\x01\x01\x01\x01\x01")
    write("pnm-corpus", "bad-pam-depth-4.pam", b"P7\nWIDTH 1\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nENDHDR\n\x01\x02\x03\x04")
    write("pnm-corpus", "bad-pam-no-endhdr.pam", b"P7\nWIDTH 1\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\n")
    write("pnm-corpus", "bad-pam-long-line.pam", b"P7\nWIDTH " + b"1" * 400 + b"\nENDHDR\n")
    write("pnm-corpus", "bad-pam-negative.pam", b"P7\nWIDTH -3\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nENDHDR\n\x01")
    write("pnm-corpus", "bad-magic.pnm", b"P9 1 1 255\n\x01")
    write("pnm-corpus", "bad-empty.pnm", b"")
    write("pnm-corpus", "bad-comment-to-eof.pgm", b"P2 # never ends")
    write("pnm-corpus", "bad-plain-rows-missing.ppm", b"P3 2 3 255\n1 2 3")
    write("pnm-corpus", "bad-plain-bitmap-claims-3255155-wide.pbm", b"P1\n3255155 1\n01\n")
    write("pnm-corpus", "bad-plain-samples-end-in-a-row.pgm", b"P2 4 1 255\n1 2    # padding\n")


dicom()
bmps()
pnms()
sys.exit(0)

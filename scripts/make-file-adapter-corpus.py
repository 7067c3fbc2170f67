#!/usr/bin/env python3
"""Writes the crafted files that the own DICOM file adapter must fill (or refuse) safely into
testdata/dicom-file-adapter-corpus: sequences with icons, empty sequences and items, pixel data cut off
at the end of the file (one frame's, and the third of three), big-endian signed values, a data set
without preamble; the module mappings' private custom data and image values with lengths that lie,
look-up tables and windows that do not add up, nested reference and code items, an image without
frames, and a deflated data set one of whose values claims more bytes than it inflates to. Files named
"ok-*" fill;
every other one is refused. The files are kept in the repository; run this again only to change them."""
import importlib.util
import os
import struct
import zlib

scripts = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(scripts, "..", "testdata", "dicom-file-adapter-corpus")
# The element builders of the stream's corpus.
source = importlib.util.spec_from_file_location("stream_corpus", os.path.join(scripts, "make-stream-corpus.py"))
stream_corpus = importlib.util.module_from_spec(source)
source.loader.exec_module(stream_corpus)
el, item, SEQUENCE_END = stream_corpus.el, stream_corpus.item, stream_corpus.SEQUENCE_END


def write(name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def us(g, e, value, big=False):
    return el(g, e, b"US", struct.pack((">" if big else "<") + "H", value), big=big)


def sequence(g, e, items):
    return stream_corpus.undefined_sequence(g, e, items) + SEQUENCE_END


EXPLICIT, BIG = stream_corpus.EXPLICIT, stream_corpus.BIG
JPEG = b"1.2.840.10008.1.2.4.70"
CT = b"1.2.840.10008.5.1.4.1.1.2"


def part10(ts, data):
    meta = el(2, 0x02, b"UI", CT) + el(2, 0x03, b"UI", b"1.2.3.4.5") + el(2, 0x10, b"UI", ts)
    return b"\0" * 128 + b"DICM" + el(2, 0, b"UL", struct.pack("<I", len(meta))) + meta + data


def header(big=False):
    return (el(8, 5, b"CS", b"ISO_IR 100", big=big) + el(8, 0x16, b"UI", CT, big=big) +
            el(8, 0x18, b"UI", b"1.2.3.4.5", big=big) + el(8, 0x60, b"CS", b"CT", big=big))


def patient(big=False):
    return el(0x10, 0x10, b"PN", b"M\xfcller^J\xf6rg", big=big)


def pixels(rows, columns, big=False):
    return (us(0x28, 2, 1, big) + el(0x28, 4, b"CS", b"MONOCHROME2", big=big) + us(0x28, 0x10, rows, big) +
            us(0x28, 0x11, columns, big) + us(0x28, 0x100, 16, big) + us(0x28, 0x101, 12, big) +
            us(0x28, 0x102, 11, big) + us(0x28, 0x103, 1, big))


icon = pixels(2, 2) + el(0x7FE0, 0x10, b"OW", bytes(range(8)))
references = sequence(8, 0x1140, item(el(8, 0x1155, b"UI", b"1.2.3.4.6")) + item(el(8, 0x1155, b"UI", b"1.2.3.4.7")))
write("ok-sequences-and-icon.dcm", part10(EXPLICIT, header() + references + patient() + pixels(3, 4) +
                                            sequence(0x88, 0x200, item(icon)) +
                                            el(0x7FE0, 0x10, b"OW", bytes(range(24)))))
write("ok-empty-sequence-and-item.dcm", part10(EXPLICIT, header() + sequence(8, 0x1140, b"") +
                                                sequence(8, 0x2112, item(b"")) + patient()))
write("ok-cut-native-pixel-data.dcm", part10(EXPLICIT, header() + patient() + pixels(3, 4) +
                                              el(0x7FE0, 0x10, b"OW", bytes(10), length=24)))
fragments = item(b"") + item(b"\xff\xd8\xff\xc3", length=400)
write("ok-cut-fragments.dcm", part10(JPEG, header() + patient() + pixels(3, 4) +
                                      el(0x7FE0, 0x10, b"OB", fragments, length=0xFFFFFFFF)))
# Three frames cut in the third: the header and the first two frames read, the third is refused.
three_frames = pixels(3, 4).replace(us(0x28, 0x10, 3), el(0x28, 8, b"IS", b"3") + us(0x28, 0x10, 3))
write("ok-cut-multi-frame.dcm", part10(EXPLICIT, header() + patient() + three_frames +
                                        el(0x7FE0, 0x10, b"OW", bytes(range(60)), length=72)))
write("ok-big-endian-signed.dcm", part10(BIG, header(True) + patient(True) + pixels(1, 2, True) +
                                          el(0x28, 0x106, b"SS", struct.pack(">h", -1000), big=True) +
                                          el(0x7FE0, 0x10, b"OW", struct.pack(">hh", -1000, 7), big=True)))
bare = (struct.pack("<HHI", 8, 5, 10) + b"ISO_IR 100" + struct.pack("<HHI", 8, 0x60, 2) + b"CT" +
        struct.pack("<HHI", 0x10, 0x4000, 120) + b" " * 120)
write("ok-bare-data-set.dcm", bare)
cut_icon = pixels(2, 2) + el(0x7FE0, 0x10, b"OW", bytes(4), length=8)
write("bad-icon-pixel-data-cut.dcm", part10(EXPLICIT, header() + patient() + struct.pack("<HH", 0x88, 0x200) + b"SQ\0\0" +
                                             struct.pack("<I", 0xFFFFFFFF) + item(cut_icon, length=0xFFFFFFFF)))
write("bad-text.dcm", b"This is no DICOM file at all. " * 10)
write("bad-shorter-than-a-preamble.dcm", b"\0" * 100)


# The module mappings: what they read must stay inside what the file holds.
def code(value):
    return el(8, 0x100, b"SH", value) + el(8, 0x102, b"SH", b"99TEST") + el(8, 0x103, b"SH", b"1") + el(8, 0x104, b"LO", b"Tooth")


def ul(g, e, value):
    return el(g, e, b"UL", struct.pack("<I", value))


def words(g, e, *values):
    return el(g, e, b"US", struct.pack("<%dH" % len(values), *values))


creator = el(9, 0x11, b"LO", b"VANTEL")
custom = sequence(9, 0x11A0, item(creator + el(9, 0x11A1, b"LO", b"ab") + ul(9, 0x11A2, 1000) +
                                  el(9, 0x11A3, b"UN", b"ABCD")) +
                  item(creator + el(9, 0x11A1, b"LO", b"ab") + ul(9, 0x11A2, 2) + el(9, 0x11A3, b"UN", b"zzzz")) +
                  item(creator + el(9, 0x11A1, b"LO", b"cd") + ul(9, 0x11A2, 0xFFFFFFFF)))
write("ok-custom-data-lengths.dcm", part10(EXPLICIT, header() + creator + custom + patient()))
filters = sequence(9, 0x11B0, item(el(9, 0x11B1, b"CS", b"SHARPEN") + us(9, 0x11B2, 3) + us(9, 0x11B3, 2)) + item(b""))
write("ok-private-image-values.dcm", part10(EXPLICIT, header() + creator + el(9, 0x1101, b"CS", b"YES") +
                                             el(9, 0x1107, b"OB", b"DRAW") + ul(9, 0x1109, 100000) + filters +
                                             patient()))
modality = sequence(0x28, 0x3000, item(words(0x28, 0x3002, 0, 0, 8) + el(0x28, 0x3006, b"OW", bytes(10))))
voi = sequence(0x28, 0x3010, item(words(0x28, 0x3002, 4, 0xFC18, 16) + el(0x28, 0x3006, b"OW", bytes(8))) +
               item(el(0x28, 0x3003, b"LO", b"NO DESCRIPTOR")) + item(words(0x28, 0x3002, 7)))
write("ok-lookup-tables.dcm", part10(EXPLICIT, header() + patient() + pixels(3, 4) +
                                      el(0x28, 0x1050, b"DS", b"40\\300") + el(0x28, 0x1051, b"DS", b"400") +
                                      words(0x28, 0x1101, 0, 0, 8) + words(0x28, 0x1102, 256, 0, 16) +
                                      el(0x28, 0x1201, b"OW", bytes(6)) + modality + voi +
                                      el(0x7FE0, 0x10, b"OW", bytes(24))))
reference = (el(8, 0x1150, b"UI", CT) + el(8, 0x1155, b"UI", b"1.2.3.4.6") + el(8, 0x1160, b"IS", b"1\\3") +
             sequence(0x40, 0xA170, item(code(b"T1")) + item(code(b"T2"))))
related = item(el(0x20, 0xD, b"UI", b"1.2.3") + el(0x20, 0xE, b"UI", b"1.2.3.4") + sequence(0x40, 0xA170, b"")) + item(b"")
write("ok-references.dcm", part10(EXPLICIT, header() + sequence(8, 0x1032, item(code(b"P1")) + item(b"")) +
                                   sequence(8, 0x1140, item(reference)) + sequence(8, 0x1250, related) +
                                   sequence(8, 0x2112, item(el(8, 0x1150, b"UI", CT))) + patient()))
no_frames = pixels(3, 4).replace(us(0x28, 0x10, 3), el(0x28, 8, b"IS", b"0") + us(0x28, 0x10, 3))
write("bad-no-frames.dcm", part10(EXPLICIT, header() + patient() + no_frames + el(0x7FE0, 0x10, b"OW", bytes(24))))


def deflated(data):
    """Raw deflate, as the deflated transfer syntax stores its data set."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()


long_text = struct.pack("<HH", 0x10, 0x4000) + b"UT\0\0" + struct.pack("<I", 0x41414141) + b"A" * 8
write("bad-deflated-value-longer-than-data-set.dcm",
      part10(b"1.2.840.10008.1.2.1.99", deflated(header() + patient() + long_text)))

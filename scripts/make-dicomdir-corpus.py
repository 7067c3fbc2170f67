#!/usr/bin/env python3
"""Writes the crafted DICOMDIRs that the own DICOMDIR adapter must read (or refuse) safely into
testdata/dicomdir-corpus: links that go round, lie or point into the middle of an item, records
reached twice, a root offset that names nothing, deep nesting inside a record, lengths past the end,
file IDs that leave the folder, a malformed record type (also after the character set), a deflated
DICOMDIR one of whose values claims more bytes than it inflates to. Files named "ok-*" fill; every other one is
refused. The files are kept in the repository; run this again only to change them."""
import importlib.util
import os
import struct
import zlib

scripts = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(scripts, "..", "testdata", "dicomdir-corpus")
# The element builders of the stream's corpus.
source = importlib.util.spec_from_file_location("stream_corpus", os.path.join(scripts, "make-stream-corpus.py"))
stream_corpus = importlib.util.module_from_spec(source)
source.loader.exec_module(stream_corpus)
el, item = stream_corpus.el, stream_corpus.item
EXPLICIT = stream_corpus.EXPLICIT
NONE = None


def write(name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def ul(g, e, value):
    return el(g, e, b"UL", struct.pack("<I", value & 0xFFFFFFFF))


def dicomdir(records, root=NONE, raw_root=None, sequence_length=None):
    """records: (type, next, lower, elements) with next and lower a record index, None, or ("raw", offset)."""
    header = b"\0" * 128 + b"DICM" + el(2, 2, b"UI", b"1.2.840.10008.1.3.10") + el(2, 0x10, b"UI", EXPLICIT)
    offset = len(header) + 12 + 12
    offsets = []
    bodies_length = []
    for kind, _next, _lower, elements in records:
        offsets.append(offset)
        length = 12 + 10 + 12 + len(el(4, 0x1430, b"CS", kind)) + len(elements)
        bodies_length.append(length)
        offset += 8 + length

    def link(target):
        if target is None:
            return 0
        if isinstance(target, tuple):
            return target[1]
        return offsets[target]

    items = b""
    for kind, next_record, lower, elements in records:
        body = (ul(4, 0x1400, link(next_record)) + el(4, 0x1410, b"US", struct.pack("<H", 0xFFFF)) +
                ul(4, 0x1420, link(lower)) + el(4, 0x1430, b"CS", kind) + elements)
        items += item(body)
    root_offset = raw_root if raw_root is not None else link(root)
    length = len(items) if sequence_length is None else sequence_length
    return header + ul(4, 0x1200, root_offset) + el(4, 0x1220, b"SQ", items, length=length)


def patient(pid):
    return el(0x10, 0x10, b"PN", b"Doe^" + pid) + el(0x10, 0x20, b"LO", pid)


def study(uid):
    return (el(8, 0x20, b"DA", b"20240102") + el(8, 0x30, b"TM", b"101500") + el(0x20, 0x0D, b"UI", uid) +
            el(0x20, 0x10, b"SH", b"S1"))


def series(uid):
    return el(8, 0x60, b"CS", b"CT") + el(0x20, 0x0E, b"UI", uid) + el(0x20, 0x11, b"IS", b"1")


def image(file_id, uid):
    return el(4, 0x1500, b"CS", file_id) + el(4, 0x1511, b"UI", uid) + el(0x20, 0x13, b"IS", b"1")


def tree(instances, extra=()):
    """A patient, a study and a series over the instance records (type, elements), linked in order."""
    records = [(b"PATIENT", None, 1, patient(b"P1")), (b"STUDY", None, 2, study(b"1.2.3.1")),
               (b"SERIES", None, 3 if instances else None, series(b"1.2.3.1.1"))]
    for index, (kind, elements) in enumerate(instances):
        following = len(records) + 1 if index + 1 < len(instances) else None
        records.append((kind, following, None, elements))
    return records + list(extra)


def main():
    write("ok-one-series.dcm", dicomdir(tree([(b"IMAGE", image(b"IMAGES\\IM1", b"1.2.3.1.1.1")),
                                              (b"IMAGE", image(b"IMAGES\\IM2", b"1.2.3.1.1.2"))]), root=0))
    write("ok-every-patient-without-root.dcm",
          dicomdir([(b"PATIENT", None, None, patient(b"A")), (b"PATIENT", None, None, patient(b"B"))]))
    write("ok-cyclic-next-offsets.dcm",
          dicomdir([(b"PATIENT", 1, 2, patient(b"A")), (b"PATIENT", 0, 2, patient(b"B")),
                    (b"STUDY", 2, 3, study(b"1.2.3.1")), (b"SERIES", 3, 3, series(b"1.2.3.1.1"))], root=0))
    write("ok-lying-offsets.dcm",
          dicomdir([(b"PATIENT", ("raw", 7), ("raw", 0x7FFFFFFF), patient(b"A")),
                    (b"PATIENT", ("raw", 0xFFFFFFFF), ("raw", 400), patient(b"B"))], root=0))
    write("ok-refused-instance-then-accepted.dcm",
          dicomdir(tree([(b"IMAGE", image(b"IM1", b"1.2.3.9")), (b"IMAGE", image(b"IM2", b"1.2.3.9")),
                         (b"IMAGE", image(b"IM3", b"1.2.3.10"))]), root=0))
    raw = el(4, 0x1500, b"CS", b"RAW1") + el(8, 0x23, b"DA", b"20240102") + el(8, 0x33, b"TM", b"101500")
    write("ok-raw-data-series.dcm", dicomdir(tree([(b"RAW DATA", raw)]), root=0))
    write("ok-private-and-unknown-records.dcm",
          dicomdir(tree([(b"PRIVATE", b""), (b"image", b""), (b"IMAGE", image(b"IM1", b"1.2.3.11"))]), root=0))
    # Nesting far deeper than a reader walks, inside a record.
    nested = b""
    for _ in range(200):
        nested = el(8, 0x1140, b"SQ", item(nested), length=len(item(nested)))
    write("bad-deep-nesting-in-a-record.dcm", dicomdir([(b"PATIENT", None, None, patient(b"A") + nested)], root=0))
    write("bad-root-offset-names-nothing.dcm",
          dicomdir([(b"PATIENT", None, None, patient(b"A"))], raw_root=1234))
    write("bad-empty-record-sequence.dcm", dicomdir([]))
    write("bad-no-patient.dcm", dicomdir([(b"STUDY", None, None, study(b"1.2.3.1"))]))
    write("bad-sequence-longer-than-the-file.dcm",
          dicomdir([(b"PATIENT", None, None, patient(b"A"))], root=0, sequence_length=0x7FFFFFF0))
    write("bad-file-id-leaves-the-folder.dcm",
          dicomdir(tree([(b"IMAGE", image(b"..\\..\\ETC\\PASSWD", b"1.2.3.12"))]), root=0))
    write("bad-refused-instance-last.dcm",
          dicomdir(tree([(b"IMAGE", image(b"IM1", b"1.2.3.9")), (b"IMAGE", image(b"IM2", b"1.2.3.9"))]), root=0))
    write("bad-not-dicom.dcm", b"DICOMDIR? " * 40)
    # A record type that starts with a zero byte and holds an empty value before an over-long one: a
    # reader that shortens the over-long value in place must not lose its place in the text. The same
    # bytes are kept as "ok-malformed-record-type.dcm" in the corpora of the file adapter and of the
    # stream, whose readers take them.
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    claiming = el(4, 0x1130, b"CS", b"SET") + struct.pack("<HH", 4, 0x1199) + b"UN\0\0" + \
        struct.pack("<I", 0x41414141) + b"A" * 8
    write("bad-deflated-value-longer-than-data-set.dcm",
          b"\0" * 128 + b"DICM" + el(2, 2, b"UI", b"1.2.840.10008.1.3.10") + el(2, 0x10, b"UI", b"1.2.840.10008.1.2.1.99") +
          packer.compress(claiming) + packer.flush())
    write("bad-malformed-record-type.dcm",
          dicomdir([(b"\0\\\\" + b"A" * 30, None, 1, patient(b"P1")), (b"STUDY", None, 2, study(b"1.2.3.1")),
                    (b"SERIES", None, 3, series(b"1.2.3.1.1")),
                    (b"IMAGE", None, None, image(b"IMAGES\\IM1", b"1.2.3.1.1.1"))], root=0))
    # The same record after a Specific Character Set placed before the directory's own elements: the
    # reading of the header, which stops at the character set, takes the file for a DICOMDIR, and the
    # toolkit's directory class meets the record type while it reads. The same bytes are kept in the
    # file adapter's corpus too (the corpus of the access library's fuzz target).
    malformed = dicomdir([(b"\0\\\\" + b"A" * 30, None, 1, patient(b"P1")), (b"STUDY", None, 2, study(b"1.2.3.1")),
                          (b"SERIES", None, 3, series(b"1.2.3.1.1")),
                          (b"IMAGE", None, None, image(b"IMAGES\\IM1", b"1.2.3.1.1.1"))], root=0)
    header = b"\0" * 128 + b"DICM" + el(2, 2, b"UI", b"1.2.840.10008.1.3.10") + el(2, 0x10, b"UI", EXPLICIT)
    write("bad-malformed-record-type-after-the-character-set.dcm",
          header + el(8, 5, b"CS", b"ISO_IR 100") + malformed[len(header):])


main()

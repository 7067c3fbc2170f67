#!/usr/bin/env python3
"""Writes the crafted instance packages (zip archives) that the package reader must read, or refuse
safely, into testdata/zip-package-corpus: whole packages as other tools write them, entry names that
are absolute or climb out of their folder, names too long to be read, names alike but for their case,
cut and corrupted archives, lying sizes. Files named "ok-*" read as packages; every other one must be
refused. The files are kept in the repository; run this again only to change them."""
import io
import os
import struct
import zipfile

folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "testdata", "zip-package-corpus")
HEADER = '<?xml version="1.0" encoding="UTF-8" standalone="yes" ?>\n' \
         '<!--Unknown Vantel XML document type-->\n<vantel type="unknown" version="0.0">\n'
FOOTER = "</vantel>\n"


def document(body):
    return (HEADER + body + FOOTER).encode("utf-8")


PATIENT = document('    <patient>\n        <string key="id" value="P-7" />\n'
                   '        <name key="name" family="Doe" given="Jane" />\n    </patient>\n')
STUDY = document('    <study>\n        <string key="uid" value="1.2.3.4" />\n'
                 '        <string key="id" value="S1" />\n    </study>\n')
SERIES = document('    <series>\n        <string key="modality" value="CT" />\n'
                  '        <string key="uid" value="1.2.3.4.5" />\n        <number key="number" value="2" />\n'
                  '    </series>\n')
EQUIPMENT = document('    <equipment>\n        <string key="manufacturer" value="Maker" />\n    </equipment>\n')


def instance(sop_class, uid="1.2.3.4.5.6"):
    return document('    <instance>\n        <string key="uid" value="%s" />\n'
                    '        <string key="class" value="%s" />\n        <number key="number" value="1" />\n'
                    '    </instance>\n' % (uid, sop_class))


CT = "1.2.840.10008.5.1.4.1.1.2"
GSPS = "1.2.840.10008.5.1.4.1.1.11.1"


def package(entries, compression=zipfile.ZIP_STORED):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", compression) as archive:
        for name, data in entries:
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = compression
            archive.writestr(info, data)
    return out.getvalue()


def documents(instance_document):
    return [("equipment.xml", EQUIPMENT), ("instance.xml", instance_document), ("patient.xml", PATIENT),
            ("series.xml", SERIES), ("study.xml", STUDY)]


def write(name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


write("ok-ct-instance.zip", package(documents(instance(CT))))
write("ok-presentation-state.zip",
      package([("A", b"first\0item\0"), ("b", b"\x00\x01\x02\xff")] + documents(instance(GSPS))))
# Other tools compress and order entries as they like.
write("ok-deflated-any-order.zip", package(list(reversed(documents(instance(CT)))), zipfile.ZIP_DEFLATED))
write("ok-no-instance-element.zip", package(documents(document("    <other />\n"))))
write("ok-empty-custom-item.zip", package([("empty", b"")] + documents(instance(GSPS))))
# Names alike but for their case keep their own bytes.
write("ok-case-twins.zip", package([("K", b"upper"), ("k", b"lower")] + documents(instance(GSPS))))

# Names that would land outside the folder a package is unpacked into.
write("parent-folder.zip", package(documents(instance(CT)) + [("../x", b"outside")]))
write("absolute.zip", package(documents(instance(CT)) + [("/etc/x", b"outside")]))
write("parent-after-folder.zip", package(documents(instance(CT)) + [("a/../../x", b"outside")]))
write("backslash-parent.zip", package(documents(instance(CT)) + [("..\\x", b"outside")]))
write("drive-letter.zip", package(documents(instance(CT)) + [("C:\\x", b"outside")]))
write("name-too-long.zip", package(documents(instance(CT)) + [("n" * 300, b"long")]))

# Broken archives.
whole = package(documents(instance(CT)))
write("cut.zip", whole[: len(whole) // 2])
write("cut-directory.zip", whole[:-10])
corrupt = bytearray(whole)
corrupt[whole.index(b"<patient>") + 2] ^= 0x20  # the checksum no longer matches
write("bad-checksum.zip", bytes(corrupt))
# An entry declaring more bytes than it holds, in the local header and the directory alike.
lying = bytearray(package([("patient.xml", PATIENT)]))
for signature, offset in ((b"PK\x03\x04", 22), (b"PK\x01\x02", 24)):
    at = lying.index(signature)
    struct.pack_into("<I", lying, at + offset, 0x7FFFFFFF)
write("size-lie.zip", bytes(lying))
# A directory that counts more entries than it holds.
counted = bytearray(whole)
end = counted.rindex(b"PK\x05\x06")
struct.pack_into("<HH", counted, end + 8, 0xFFFF, 0xFFFF)
write("count-lie.zip", bytes(counted))
write("missing-patient.zip", package(documents(instance(CT))[:2] + documents(instance(CT))[3:]))
write("not-xml-entries.zip", package([(name, b"\0\1binary") for name, _ in documents(b"")]))
write("deep-instance.zip", package(documents(instance(CT))[:1] +
                                   [("instance.xml", HEADER.encode() + b"<a>" * 5000 + b"</a>" * 5000)] +
                                   documents(instance(CT))[2:]))
write("empty-archive.zip", package([]))
write("not-a-zip.bin", b"PK\x03\x04 not really a zip archive")

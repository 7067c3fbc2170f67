#!/usr/bin/env python3
"""Writes the crafted instance packages (zip archives) that the package reader must read, or refuse
safely, into testdata/zip-package-corpus: whole packages as other tools write them, entry names that
are absolute or climb out of their folder, names too long to be read, names alike but for their case,
cut and corrupted archives, lying sizes, and enciphered entries. Files named "ok-*" read (as packages,
or with the fuzz target's password); every other one must be refused. The files are kept in the repository; run this again only to change them."""
import io
import os
import struct
import zipfile
import zlib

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

# Entries of the zip format's traditional encryption, under the fuzz target's password: each archive
# one entry, written byte by byte (Python's zipfile cannot encipher).
PASSWORD = b"fuzz#Key1"


def crc_step(crc, byte):
    return zlib.crc32(bytes([byte]), crc ^ 0xFFFFFFFF) ^ 0xFFFFFFFF


class Cipher:
    def __init__(self, password):
        self.keys = [305419896, 591751049, 878082192]
        for byte in password:
            self.update(byte)

    def update(self, byte):
        self.keys[0] = crc_step(self.keys[0], byte)
        self.keys[1] = ((self.keys[1] + (self.keys[0] & 0xFF)) * 134775813 + 1) & 0xFFFFFFFF
        self.keys[2] = crc_step(self.keys[2], self.keys[1] >> 24)

    def encipher(self, data):
        out = bytearray()
        for byte in data:
            temp = (self.keys[2] & 0xFFFF) | 2
            out.append(byte ^ (((temp * (temp ^ 1)) >> 8) & 0xFF))
            self.update(byte)
        return bytes(out)


def enciphered(name, data, deflate=False, check=None, declared=None, stored_bytes=None):
    crc = zlib.crc32(data) & 0xFFFFFFFF
    if deflate:
        packer = zlib.compressobj(9, zlib.DEFLATED, -15)
        body = packer.compress(data) + packer.flush()
    else:
        body = data
    header = bytes(range(11)) + bytes([crc >> 24 if check is None else check])
    stored = Cipher(PASSWORD).encipher(header + body)
    if stored_bytes is not None:
        stored = stored[:stored_bytes]
    size = len(data) if declared is None else declared
    method = 8 if deflate else 0
    name = name.encode()
    fields = struct.pack("<HHHHHIII", 20, 1, method, 0, 0x21, crc, len(stored), size)
    local = b"PK\x03\x04" + fields + struct.pack("<HH", len(name), 0) + name
    central = (b"PK\x01\x02" + struct.pack("<H", 20) + fields +
               struct.pack("<HHHHHII", len(name), 0, 0, 0, 0, 0, 0) + name)
    end = b"PK\x05\x06" + struct.pack("<HHHHIIH", 0, 0, 1, 1, len(central), len(local) + len(stored), 0)
    return local + stored + central + end


SURFACE = b"<?xml version=\"1.0\" ?><object3D>" + b"<cell v=\"1\" />" * 200 + b"</object3D>"
write("ok-enciphered-stored.zip", enciphered("model.xml", SURFACE))
write("ok-enciphered-deflated.zip", enciphered("model.xml", SURFACE, deflate=True))
write("ok-enciphered-empty.zip", enciphered("empty.xml", b""))
# Refused: a check byte no password of the corpus gives, a size declared above what the entry holds,
# an entry shorter than the cipher's header.
write("enciphered-wrong-check.zip", enciphered("model.xml", SURFACE, deflate=True, check=0x5A))
write("enciphered-size-lie.zip", enciphered("model.xml", SURFACE, deflate=True, declared=1 << 24))
write("enciphered-short.zip", enciphered("model.xml", SURFACE, stored_bytes=5))

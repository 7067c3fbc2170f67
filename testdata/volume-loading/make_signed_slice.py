#!/usr/bin/python3
"""Writes one CT slice of 64 x 64 samples with pydicom, for the tests of signed samples of fewer bits
than their words: the image loader, the volume reader and an independent decoder must all read the
same values from it. The slice passes the volume reader's checks (square pixels as thick as the
slice). Its values run over the whole range of the bits stored, the extremes, -1, 0 and a CT's air
among them, and are written out one a line in a text file beside it. The words of signed samples
either carry the sign in their upper bits (sign-extended, as most writers store them) or leave those
bits clear (plain, which the standard allows). With --raw the samples are also written as bare
little-endian words, sign-extended, as OpenJPEG's encoder reads them; with --stream the slice holds
that compressed stream as its one fragment instead of native pixel data, in the transfer syntax
given."""
import argparse
import struct

from pydicom.encaps import encapsulate
from pydicom.uid import generate_uid

from make_volume_fixture import CT, base

SIZE = 64


def values(bits, signed):
    low = -(1 << (bits - 1)) if signed else 0
    span = 1 << bits
    out = [low + ((x * 53 + y * 97 + (x * y) % 7) * 5) % span for y in range(SIZE) for x in range(SIZE)]
    top = low + span - 1
    out[:8] = [low, low + 1, -2016 if signed else 2016, -1 if signed else top - 1, 0, 1, top - 1, top]
    return out


def main():
    p = argparse.ArgumentParser()
    p.add_argument("path")
    p.add_argument("--bits", type=int, default=12)
    p.add_argument("--unsigned", action="store_true")
    p.add_argument("--plain", action="store_true", help="signed words without their sign in the upper bits")
    p.add_argument("--values", help="text file of the values, one a line")
    p.add_argument("--raw", help="file of the samples as sign-extended little-endian words")
    p.add_argument("--stream", help="compressed stream to store as the pixel data")
    p.add_argument("--syntax", help="transfer syntax of the stream")
    a = p.parse_args()
    signed = not a.unsigned
    samples = values(a.bits, signed)
    mask = (1 << a.bits) - 1 if a.plain or not signed else 0xFFFF
    words = struct.pack("<%dH" % len(samples), *[v & mask for v in samples])

    ds = base(CT, generate_uid(), generate_uid(), generate_uid())
    if a.stream:
        ds.file_meta.TransferSyntaxUID = a.syntax
    ds.ImageType = ["ORIGINAL", "PRIMARY", "AXIAL"]
    ds.PixelSpacing = [0.3, 0.3]
    ds.SliceThickness = 0.3
    ds.ImageOrientationPatient = [1, 0, 0, 0, 1, 0]
    ds.ImagePositionPatient = [0, 0, 0]
    ds.SamplesPerPixel = 1
    ds.PhotometricInterpretation = "MONOCHROME2"
    ds.Rows = SIZE
    ds.Columns = SIZE
    ds.BitsAllocated = 16
    ds.BitsStored = a.bits
    ds.HighBit = a.bits - 1
    ds.PixelRepresentation = 1 if signed else 0
    ds.RescaleIntercept = -1024 if not signed else 0
    ds.RescaleSlope = 1
    if a.stream:
        with open(a.stream, "rb") as f:
            ds.PixelData = encapsulate([f.read()])
        ds["PixelData"].VR = "OB"
        ds["PixelData"].is_undefined_length = True
        ds.LossyImageCompression = "01" if a.syntax.endswith(".91") else "00"
    else:
        ds.PixelData = words
    ds.save_as(a.path, write_like_original=False)
    if a.values:
        with open(a.values, "w") as f:
            f.write("".join("%d\n" % v for v in samples))
    if a.raw:
        with open(a.raw, "wb") as f:
            f.write(struct.pack("<%dH" % len(samples), *[v & 0xFFFF for v in samples]))


main()

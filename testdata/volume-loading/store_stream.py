#!/usr/bin/python3
"""Writes a copy of a DICOM file whose pixel data are one compressed stream, as its one fragment, in the
transfer syntax given (every other attribute as the file has it), for the volume reader's tests of
streams made by an independent encoder: store_stream.py <file> <stream> <syntax UID> <copy>."""
import sys

import pydicom
from pydicom.encaps import encapsulate


def main():
    source, stream, syntax, copy = sys.argv[1:5]
    ds = pydicom.dcmread(source)
    ds.file_meta.TransferSyntaxUID = syntax
    with open(stream, "rb") as f:
        ds.PixelData = encapsulate([f.read()])
    ds["PixelData"].VR = "OB"
    ds["PixelData"].is_undefined_length = True
    ds.save_as(copy, write_like_original=False)


main()

"""Writes a small secondary-capture file with pydicom, in the transfer syntax given, for the tests
of the own DICOM reader: python3 make_pydicom_fixture.py OUT implicit|explicit|big"""
import sys

from pydicom.dataset import Dataset, FileDataset, FileMetaDataset
from pydicom.sequence import Sequence
from pydicom.uid import ExplicitVRBigEndian, ExplicitVRLittleEndian, ImplicitVRLittleEndian

out, syntax = sys.argv[1], sys.argv[2]
uid = {"implicit": ImplicitVRLittleEndian, "explicit": ExplicitVRLittleEndian, "big": ExplicitVRBigEndian}[syntax]

meta = FileMetaDataset()
meta.MediaStorageSOPClassUID = "1.2.840.10008.5.1.4.1.1.7"
meta.MediaStorageSOPInstanceUID = "1.2.3.4.5.6.7"
meta.TransferSyntaxUID = uid
meta.ImplementationClassUID = "1.2.3.4.99"

ds = FileDataset(out, {}, file_meta=meta, preamble=b"\0" * 128)
ds.SpecificCharacterSet = "ISO_IR 100"
ds.SOPClassUID = meta.MediaStorageSOPClassUID
ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
ds.PatientName = "M\u00fcller^J\u00f6rg"
ds.PatientID = "ID-42"
ds.Modality = "OT"
ds.ImageType = ["ORIGINAL", "PRIMARY"]
ds.PixelSpacing = [0.25, 0.5]
ds.FrameIncrementPointer = 0x00181063
ds.WindowCenter = "40"
item = Dataset()
item.ReferencedSOPClassUID = "1.2.840.10008.5.1.4.1.1.7"
item.ReferencedSOPInstanceUID = "1.2.3.4.5.6.8"
ds.ReferencedImageSequence = Sequence([item, Dataset()])
ds.SamplesPerPixel = 1
ds.PhotometricInterpretation = "MONOCHROME2"
ds.Rows = 4
ds.Columns = 3
ds.BitsAllocated = 16
ds.BitsStored = 12
ds.HighBit = 11
ds.PixelRepresentation = 0
ds.PixelData = bytes(range(24))
ds.is_little_endian = syntax != "big"
ds.is_implicit_VR = syntax == "implicit"
ds.save_as(out, write_like_original=False)

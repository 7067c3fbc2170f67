"""Writes the CT slice of ct-slice.dump with pydicom, for the tests of the DICOM file adapter:
python3 make_ct_slice.py OUT implicit|explicit|big"""
import struct
import sys

from pydicom.dataset import Dataset, FileDataset, FileMetaDataset
from pydicom.sequence import Sequence
from pydicom.uid import ExplicitVRBigEndian, ExplicitVRLittleEndian, ImplicitVRLittleEndian

out, syntax = sys.argv[1], sys.argv[2]
uid = {"implicit": ImplicitVRLittleEndian, "explicit": ExplicitVRLittleEndian, "big": ExplicitVRBigEndian}[syntax]
ct = "1.2.840.10008.5.1.4.1.1.2"

meta = FileMetaDataset()
meta.MediaStorageSOPClassUID = ct
meta.MediaStorageSOPInstanceUID = "1.2.826.0.1.3680043.10.543.7.1"
meta.TransferSyntaxUID = uid
meta.ImplementationClassUID = "1.2.3.4.99"

ds = FileDataset(out, {}, file_meta=meta, preamble=b"\0" * 128)
ds.SpecificCharacterSet = "ISO_IR 100"
ds.ImageType = ["ORIGINAL", "PRIMARY", "AXIAL"]
ds.SOPClassUID = ct
ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
ds.StudyDate = "20240131"
ds.StudyTime = "101500"
ds.Modality = "CT"
items = []
for instance in ("1.2.826.0.1.3680043.10.543.7.4", "1.2.826.0.1.3680043.10.543.7.5"):
    item = Dataset()
    item.ReferencedSOPClassUID = ct
    item.ReferencedSOPInstanceUID = instance
    items.append(item)
ds.ReferencedImageSequence = Sequence(items)
ds.PatientName = "M\u00fcller^J\u00f6rg"
ds.PatientID = "ID-42"
ds.PatientSex = "O"
ds.SliceThickness = "0.5"
ds.StudyInstanceUID = "1.2.826.0.1.3680043.10.543.7.2"
ds.SeriesInstanceUID = "1.2.826.0.1.3680043.10.543.7.3"
ds.InstanceNumber = "7"
ds.ImagePositionPatient = ["-10", "-20.5", "30"]
ds.ImageOrientationPatient = ["1", "0", "0", "0", "1", "0"]
ds.SamplesPerPixel = 1
ds.PhotometricInterpretation = "MONOCHROME2"
ds.Rows = 3
ds.Columns = 4
ds.PixelSpacing = ["0.25", "0.5"]
ds.BitsAllocated = 16
ds.BitsStored = 12
ds.HighBit = 11
ds.PixelRepresentation = 1
ds.SmallestImagePixelValue = -1000
ds.WindowCenter = "40"
ds.WindowWidth = "400"
ds.RescaleIntercept = "-1024"
ds.RescaleSlope = "1"
ds.PixelData = struct.pack(("<" if syntax != "big" else ">") + "12h", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1000)
ds.is_little_endian = syntax != "big"
ds.is_implicit_VR = syntax == "implicit"
ds.save_as(out, write_like_original=False)

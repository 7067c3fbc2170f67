#!/usr/bin/python3
"""Writes small CT series or one enhanced multi-frame file (X-ray 3D craniofacial or enhanced CT) with
pydicom, for the volume reader's tests: slices along the normal of a (possibly tilted) orientation, with
gaps, duplicates, a second series, a sheared stack, a slice of another size, sign, bits stored or rescale,
and windows or none, the stack starting at a given place, the device's serial number and the body part
examined, the photometric interpretation, an uneven step, a slice of another patient in the series or
in its place, one slice of another size, pixel spacing or photometric interpretation or with a pixel data
of no bytes, or of other bits stored with words up to a peak; the multi-frame file's frames with a gap or a
shear too, from the last place to the first, those of every second place first and the others after them,
without positions of their own, with their orientations or pixel measures their own too (none shared), or
with the first place shared, and its header claiming more frames of another size than it stores; an enhanced
CT keeps its rescale and window in its shared functional group, as such files do. Voxel (x, y, z) of
slice z holds 1000 + 100 * z + 10 * y + x (minus 1024 when signed), so a test can check every voxel. The
second series lies between the slices of the first, half a slice thickness on, and its voxels hold 5000
more: a reader that let it in would see other voxels or an uneven spacing."""
import argparse
import math
import os
import sys

from array import array
from pydicom.dataset import Dataset, FileDataset, FileMetaDataset
from pydicom.uid import ExplicitVRBigEndian, ExplicitVRLittleEndian, generate_uid

CT = "1.2.840.10008.5.1.4.1.1.2"
X3D = "1.2.840.10008.5.1.4.1.1.13.1.2"
ENHANCED_CT = "1.2.840.10008.5.1.4.1.1.2.1"


def base(sop_class, study, series, frame_of_reference, serial=None, body_part=None):
    meta = FileMetaDataset()
    meta.MediaStorageSOPClassUID = sop_class
    meta.MediaStorageSOPInstanceUID = generate_uid()
    meta.TransferSyntaxUID = ExplicitVRLittleEndian
    ds = FileDataset(None, {}, file_meta=meta, preamble=b"\0" * 128)
    ds.is_little_endian = True
    ds.is_implicit_VR = False
    ds.SOPClassUID = sop_class
    ds.SOPInstanceUID = meta.MediaStorageSOPInstanceUID
    ds.PatientName = "Phantom^Test"
    ds.PatientID = "'PID-7'"
    ds.StudyInstanceUID = study
    ds.SeriesInstanceUID = series
    ds.FrameOfReferenceUID = frame_of_reference
    ds.StudyID = "S1"
    ds.StudyDate = "20240102"
    ds.StudyTime = "030405"
    ds.Modality = "CT"
    ds.Manufacturer = "Fixture Maker"
    ds.ManufacturerModelName = "Model 1"
    if serial:
        ds.DeviceSerialNumber = serial
    if body_part:
        ds.BodyPartExamined = body_part
    ds.SeriesNumber = 1
    ds.InstanceNumber = 1
    ds.KVP = 90
    ds.XRayTubeCurrentInuA = 8000
    ds.ExposureTime = 12
    return ds


def noise(rows, cols, bits, signed, z):
    """A noisy scan's samples: any of 2048 values about the middle of the range (about 0 when signed)
    at every voxel, large steps from voxel to voxel, negative and positive ones in signed samples
    (GDCM's JPEG 2000 encoder breaks down on small frames of larger noise)."""
    span = 1 << 11
    low = -(span // 2) if signed else span // 2
    state = 2463534242 + 7919 * z
    values = []
    for _ in range(rows * cols):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        values.append(low + (state >> 7) % span)
    return values


def pixels(ds, rows, cols, bits, signed, z, window, big_endian=False, upper_bits=False, plain=False,
           noisy=False, photometric="MONOCHROME2"):
    ds.SamplesPerPixel = 1
    ds.PhotometricInterpretation = photometric
    ds.Rows = rows
    ds.Columns = cols
    ds.BitsAllocated = 16
    ds.BitsStored = bits
    ds.HighBit = bits - 1
    ds.PixelRepresentation = 1 if signed else 0
    if window:
        ds.WindowCenter = 400
        ds.WindowWidth = 2000
    ds.RescaleIntercept = -1024
    ds.RescaleSlope = 1
    offset = 1024 if signed else 0
    # Bits above the bits stored set in unsigned words, as an overlay plane kept there sets them.
    upper = (0xFFFF << bits) & 0xFFFF if upper_bits and not signed else 0
    values = [(1000 + 100 * z + 10 * y + x - offset) | upper for y in range(rows) for x in range(cols)]
    if noisy:
        values = [v | upper for v in noise(rows, cols, bits, signed, z)]
    # Signed words with the bits above the bits stored clear, which the standard allows.
    if plain and signed:
        values = [v & ((1 << bits) - 1) for v in values]
    values = array("H" if plain and signed else "h" if signed else "H", values)
    if sys.byteorder != ("big" if big_endian else "little"):
        values.byteswap()
    return values.tobytes()


def enhanced_ct(ds, shared):
    """The attributes of an enhanced CT image beside its geometry: its image type, its image-level
    description, its rescale and window in the shared functional group (where the root of the file keeps
    none), its frame type, and the frames organised by their place in the stack."""
    ds.ImageType = ["ORIGINAL", "PRIMARY", "AXIAL", "NONE"]
    ds.PixelPresentation = "MONOCHROME"
    ds.VolumetricProperties = "VOLUME"
    ds.VolumeBasedCalculationTechnique = "NONE"
    ds.ContentQualification = "PRODUCT"
    ds.BurnedInAnnotation = "NO"
    ds.LossyImageCompression = "00"
    ds.PresentationLUTShape = "IDENTITY"
    ds.ContentDate = "20240102"
    ds.ContentTime = "030405"
    ds.AcquisitionDateTime = "20240102030405"
    ds.AcquisitionDuration = 12
    ds.AcquisitionNumber = 1
    ds.PositionReferenceIndicator = ""
    ds.AcquisitionContextSequence = []
    ds.SoftwareVersions = "1"
    if "DeviceSerialNumber" not in ds:
        ds.DeviceSerialNumber = "1"
    if "WindowCenter" in ds:
        window = Dataset()
        window.WindowCenter = ds.WindowCenter
        window.WindowWidth = ds.WindowWidth
        del ds.WindowCenter, ds.WindowWidth
        shared.FrameVOILUTSequence = [window]
    rescale = Dataset()
    rescale.RescaleIntercept = -1024
    rescale.RescaleSlope = 1
    rescale.RescaleType = "HU"
    shared.PixelValueTransformationSequence = [rescale]
    frame_type = Dataset()
    frame_type.FrameType = ds.ImageType
    frame_type.PixelPresentation = ds.PixelPresentation
    frame_type.VolumetricProperties = ds.VolumetricProperties
    frame_type.VolumeBasedCalculationTechnique = ds.VolumeBasedCalculationTechnique
    shared.CTImageFrameTypeSequence = [frame_type]
    organisation = Dataset()
    organisation.DimensionOrganizationUID = generate_uid()
    ds.DimensionOrganizationSequence = [organisation]
    index = Dataset()
    index.DimensionOrganizationUID = organisation.DimensionOrganizationUID
    index.DimensionIndexPointer = 0x00209057
    index.FunctionalGroupPointer = 0x00209111
    ds.DimensionIndexSequence = [index]
    for name in ("KVP", "XRayTubeCurrentInuA", "ExposureTime"):
        delattr(ds, name)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("folder")
    p.add_argument("--slices", type=int, default=4)
    p.add_argument("--rows", type=int, default=6)
    p.add_argument("--cols", type=int, default=8)
    p.add_argument("--spacing", type=float, default=0.3)
    p.add_argument("--thickness", type=float, default=0.3)
    p.add_argument("--tilt", type=float, default=0.0, help="degrees about x")
    p.add_argument("--skip", type=int, default=-1,
                   help="slice left out (of a multi-frame file: the frame of that place, the later frames' places jump)")
    p.add_argument("--shear", type=float, default=0.0,
                   help="mm each slice lies on from the one before along its columns (a sheared stack)")
    p.add_argument("--duplicate", action="store_true", help="slice 1 twice")
    p.add_argument("--other-series", action="store_true",
                   help="a second series interleaved, between the slices, with other voxels")
    p.add_argument("--last-rows", type=int, default=0, help="rows of the last slice")
    p.add_argument("--last-intercept", type=float, default=None, help="rescale intercept of the last slice")
    p.add_argument("--last-bits", type=int, default=0, help="bits stored of the last slice")
    p.add_argument("--last-sign-flipped", action="store_true", help="the last slice signed if the others are not")
    p.add_argument("--bits", type=int, default=16)
    p.add_argument("--unsigned", action="store_true")
    p.add_argument("--upper-bits", action="store_true", help="unsigned words with the bits above the bits stored set")
    p.add_argument("--no-window", action="store_true")
    p.add_argument("--multiframe", action="store_true")
    p.add_argument("--big-endian", action="store_true", help="the files in explicit VR big endian")
    p.add_argument("--signed-frames", action="store_true", help="the multi-frame file's samples signed")
    p.add_argument("--plain", action="store_true", help="signed words with the bits above the bits stored clear")
    p.add_argument("--noise", action="store_true",
                   help="noise of 2048 values at every voxel (the voxels then follow no formula)")
    p.add_argument("--reverse-frames", action="store_true",
                   help="the multi-frame file's frames from the last place to the first")
    p.add_argument("--interleave-frames", action="store_true",
                   help="the multi-frame file's frames of every second place first, the others after them")
    p.add_argument("--no-frame-positions", action="store_true",
                   help="the multi-frame file's frames without their own positions")
    p.add_argument("--frame-orientations", action="store_true",
                   help="the multi-frame file's frames with their own orientations, none shared")
    p.add_argument("--frame-measures", action="store_true",
                   help="the multi-frame file's frames with their own pixel measures, none shared")
    p.add_argument("--shared-position", action="store_true",
                   help="the multi-frame file's first place in its shared functional group")
    p.add_argument("--enhanced-ct", action="store_true", help="the multi-frame file an enhanced CT image")
    p.add_argument("--origin", type=float, nargs=3, default=[0.0, 0.0, 0.0], help="the first slice's place")
    p.add_argument("--serial", help="Device Serial Number")
    p.add_argument("--body-part", help="Body Part Examined")
    p.add_argument("--photometric", default="MONOCHROME2", help="Photometric Interpretation of every slice")
    p.add_argument("--uneven", type=float, nargs=2, metavar=("SLICE", "MM"),
                   help="the slices from that one on lie that many mm further along the normal")
    p.add_argument("--other-patient", type=int, default=-1,
                   help="that slice of another patient, under the series' own UID")
    p.add_argument("--stranger", type=int, default=-1,
                   help="that slice replaced by one of another patient's series at its place")
    p.add_argument("--odd-slice", type=int, default=-1,
                   help="the slice the --odd- options change (the others are as the rest of the options make them)")
    p.add_argument("--odd-size", type=int, nargs=2, metavar=("ROWS", "COLS"), help="rows and columns of the odd slice")
    p.add_argument("--odd-spacing", type=float, help="pixel spacing of the odd slice")
    p.add_argument("--odd-photometric", help="Photometric Interpretation of the odd slice")
    p.add_argument("--odd-empty-pixels", action="store_true", help="the odd slice's Pixel Data of length 0")
    p.add_argument("--odd-bits", type=int, help="bits stored of the odd slice")
    p.add_argument("--odd-peak", type=int,
                   help="the odd slice's words a ramp from 0 to that value, whatever its bits stored and sign")
    p.add_argument("--claimed", type=int, nargs=3, metavar=("FRAMES", "ROWS", "COLS"),
                   help="the multi-frame file's header claims that many frames of that size over the ones it stores")
    a = p.parse_args()
    os.makedirs(a.folder, exist_ok=True)
    t = math.radians(a.tilt)
    row_dir = [1.0, 0.0, 0.0]
    col_dir = [0.0, math.cos(t), math.sin(t)]
    normal = [0.0, -math.sin(t), math.cos(t)]
    study, series, other_series, frame_of_reference = generate_uid(), generate_uid(), generate_uid(), generate_uid()
    signed = not a.unsigned

    def place_of(z):
        on = a.uneven[1] if a.uneven and z >= a.uneven[0] else 0.0
        return [round(o + n * (z * a.thickness + on) + c * z * a.shear, 6)
                for o, n, c in zip(a.origin, normal, col_dir)]

    if a.multiframe:
        sop_class = ENHANCED_CT if a.enhanced_ct else X3D
        ds = base(sop_class, study, series, frame_of_reference, a.serial, a.body_part)
        places = [z for z in range(a.slices) if z != a.skip]
        if a.reverse_frames:
            places.reverse()
        if a.interleave_frames:
            places = places[0::2] + places[1::2]
        frames = [pixels(ds, a.rows, a.cols, a.bits, a.signed_frames, z, not a.no_window, a.big_endian,
                         a.upper_bits, a.plain, a.noise, a.photometric)
                  for z in places]
        for name in ("RescaleIntercept", "RescaleSlope"):
            delattr(ds, name)
        ds.NumberOfFrames = len(places)
        measures = Dataset()
        measures.PixelSpacing = [a.spacing, a.spacing]
        measures.SliceThickness = a.thickness
        orientation = Dataset()
        orientation.ImageOrientationPatient = row_dir + col_dir
        shared = Dataset()
        if not a.frame_measures:
            shared.PixelMeasuresSequence = [measures]
        if not a.frame_orientations:
            shared.PlaneOrientationSequence = [orientation]
        if a.shared_position:
            position = Dataset()
            position.ImagePositionPatient = place_of(places[0])
            shared.PlanePositionSequence = [position]
        if a.enhanced_ct:
            enhanced_ct(ds, shared)
        else:
            ds.Modality = "DX"
            ds.ImageType = ["ORIGINAL", "PRIMARY", "VOLUME", "NONE"]
        ds.SharedFunctionalGroupsSequence = [shared]
        if not a.no_frame_positions or a.frame_orientations or a.frame_measures or a.enhanced_ct:
            per_frame = []
            # The places' order along the normal, from 1.
            stack = {z: rank + 1 for rank, z in enumerate(sorted(places))}
            for z in places:
                item = Dataset()
                if not a.no_frame_positions:
                    position = Dataset()
                    position.ImagePositionPatient = place_of(z)
                    item.PlanePositionSequence = [position]
                if a.frame_orientations:
                    item.PlaneOrientationSequence = [orientation]
                if a.frame_measures:
                    item.PixelMeasuresSequence = [measures]
                if a.enhanced_ct:
                    content = Dataset()
                    content.FrameAcquisitionNumber = 1
                    content.FrameReferenceDateTime = "20240102030405"
                    content.FrameAcquisitionDateTime = "20240102030405"
                    content.FrameAcquisitionDuration = 12
                    content.StackID = "1"
                    content.InStackPositionNumber = stack[z]
                    content.DimensionIndexValues = [stack[z]]
                    item.FrameContentSequence = [content]
                per_frame.append(item)
            ds.PerFrameFunctionalGroupsSequence = per_frame
        ds.PixelData = b"".join(frames)
        if a.claimed:
            ds.NumberOfFrames, ds.Rows, ds.Columns = a.claimed
        if a.big_endian:
            ds.file_meta.TransferSyntaxUID = ExplicitVRBigEndian
            ds.is_little_endian = False
            ds["PixelData"].VR = "OW"
        ds.save_as(os.path.join(a.folder, "volume.dcm"), write_like_original=False)
        return
    index = 0
    for z in range(a.slices):
        if z == a.skip:
            continue
        copies = 2 if a.duplicate and z == 1 else 1
        for _ in range(copies):
            for other in ([False, True] if a.other_series else [False]):
                stranger = z == a.stranger
                own = other_series if other else generate_uid() if stranger else series
                ds = base(CT, generate_uid() if stranger else study, own, frame_of_reference, a.serial, a.body_part)
                if stranger or z == a.other_patient:
                    ds.PatientName = "Other^Patient"
                    ds.PatientID = "PID-8"
                rows = a.last_rows if a.last_rows and z == a.slices - 1 else a.rows
                cols = a.cols
                odd = z == a.odd_slice and not other
                if odd and a.odd_size:
                    rows, cols = a.odd_size
                # 50 slices on is 5000 more in every voxel.
                last = z == a.slices - 1
                bits = a.last_bits if a.last_bits and last else a.odd_bits if odd and a.odd_bits else a.bits
                sign = signed != (a.last_sign_flipped and last)
                photometric = a.odd_photometric if odd and a.odd_photometric else a.photometric
                data = pixels(ds, rows, cols, bits, sign, z + 50 if other else z, not a.no_window,
                              a.big_endian, a.upper_bits, a.plain, a.noise, photometric)
                if odd and a.odd_empty_pixels:
                    data = b""
                if odd and a.odd_peak is not None:
                    count = rows * cols
                    ramp = array("H", [round(i * a.odd_peak / max(1, count - 1)) for i in range(count)])
                    if sys.byteorder != ("big" if a.big_endian else "little"):
                        ramp.byteswap()
                    data = ramp.tobytes()
                place = z + 0.5 if other else z
                ds.ImageType = ["ORIGINAL", "PRIMARY", "AXIAL"]
                spacing = a.odd_spacing if odd and a.odd_spacing else a.spacing
                ds.PixelSpacing = [spacing, spacing]
                ds.SliceThickness = a.thickness
                ds.ImageOrientationPatient = row_dir + col_dir
                ds.ImagePositionPatient = place_of(place)
                ds.InstanceNumber = z + 1
                if a.last_intercept is not None and z == a.slices - 1:
                    ds.RescaleIntercept = a.last_intercept
                ds.PixelData = data
                if a.big_endian:
                    ds.file_meta.TransferSyntaxUID = ExplicitVRBigEndian
                    ds.is_little_endian = False
                    ds["PixelData"].VR = "OW"
                ds.save_as(os.path.join(a.folder, "s%03d.dcm" % index), write_like_original=False)
                index += 1


if __name__ == "__main__":
    main()

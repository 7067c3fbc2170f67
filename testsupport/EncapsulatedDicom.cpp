/*
 * Wraps a compressed stream from the caller in a DICOM file with DCMTK, without running a codec.
 * The two public functions prepare different data sets, a plain secondary capture or a CT image
 * with patient, series and geometry. Both then hand the file to SaveWithFrames, which adds the
 * pixel description and the pixel data and saves it. The frame's values are written as given and
 * not compared with the stream, so the header can contradict it.
 */
#include "EncapsulatedDicom.h"

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcpixel.h>
#include <dcmtk/dcmdata/dcpixseq.h>
#include <dcmtk/dcmdata/dcpxitem.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <string>

namespace OrvaneTest {

namespace {

// The file's image pixel module for the frame and, as its pixel data, an empty offset table followed by
// the stream (padded to even length) as the one fragment of each of that many frames; then the file
// saved in the transfer syntax.
bool SaveWithFrames(DcmFileFormat& file, const std::string& path, const std::vector<unsigned char>& stream,
                    const EncapsulatedFrame& frame, int frames, E_TransferSyntax syntax) {
    DcmDataset* data = file.getDataset();
    data->putAndInsertUint16(DCM_Rows, Uint16(frame.height));
    data->putAndInsertUint16(DCM_Columns, Uint16(frame.width));
    data->putAndInsertUint16(DCM_SamplesPerPixel, Uint16(frame.samplesPerPixel));
    data->putAndInsertString(DCM_PhotometricInterpretation,
                             frame.samplesPerPixel == 3 ? "RGB" : "MONOCHROME2");
    if (frame.samplesPerPixel == 3)
        data->putAndInsertUint16(DCM_PlanarConfiguration, 0);
    data->putAndInsertUint16(DCM_BitsAllocated, Uint16(frame.bitsAllocated));
    data->putAndInsertUint16(DCM_BitsStored, Uint16(frame.bitsStored));
    // Stored bits begin at bit 0, so 12 stored bits give a high bit of 11.
    data->putAndInsertUint16(DCM_HighBit, Uint16(frame.bitsStored - 1));
    data->putAndInsertUint16(DCM_PixelRepresentation, 0);
    // The first item of a pixel sequence is by definition the offset table, so it must go in
    // before any fragment. With the table empty and one fragment per frame, fragment n belongs to
    // frame n. Each object made with new passes to the container it is inserted into, which
    // deletes it.
    auto* sequence = new DcmPixelSequence(DCM_PixelSequenceTag);
    sequence->insert(new DcmPixelItem(DcmTag(DCM_Item, EVR_OB)));
    std::vector<Uint8> even(stream.begin(), stream.end());
    // DICOM item values have even length: a stream of 5 bytes is stored as 6, the last one zero.
    if (even.size() % 2 != 0)
        even.push_back(0);
    for (int i = 0; i < frames; ++i) {
        auto* fragment = new DcmPixelItem(DcmTag(DCM_Item, EVR_OB));
        fragment->putUint8Array(even.data(), Uint32(even.size()));
        sequence->insert(fragment);
    }
    auto* pixels = new DcmPixelData(DCM_PixelData);
    // The sequence is registered as already encoded in this syntax, so saving in the same syntax
    // writes its bytes unchanged. Saving in another one would need a codec.
    pixels->putOriginalRepresentation(syntax, nullptr, sequence);
    data->insert(pixels);
    return file.saveFile(path.c_str(), syntax).good();
}

} // namespace

bool WriteEncapsulatedDicom(const std::string& path, const std::vector<unsigned char>& stream,
                            const EncapsulatedFrame& frame, E_TransferSyntax syntax) {
    DcmFileFormat file;
    DcmDataset* data = file.getDataset();
    char uid[100];
    data->putAndInsertString(DCM_SOPClassUID, UID_SecondaryCaptureImageStorage);
    data->putAndInsertString(DCM_SOPInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_INSTANCE_UID_ROOT));
    return SaveWithFrames(file, path, stream, frame, 1, syntax);
}

bool WriteEncapsulatedCtFrames(const std::string& path, const std::vector<unsigned char>& stream,
                               const EncapsulatedFrame& frame, int frames, E_TransferSyntax syntax) {
    DcmFileFormat file;
    DcmDataset* data = file.getDataset();
    // A UID has at most 64 characters, so it fits with its closing NUL. The data set copies the
    // string at each call, which lets one buffer serve all three UIDs.
    char uid[100];
    data->putAndInsertString(DCM_SOPClassUID, UID_CTImageStorage);
    data->putAndInsertString(DCM_SOPInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_INSTANCE_UID_ROOT));
    data->putAndInsertString(DCM_StudyInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_STUDY_UID_ROOT));
    data->putAndInsertString(DCM_SeriesInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_SERIES_UID_ROOT));
    data->putAndInsertString(DCM_Modality, "CT");
    data->putAndInsertString(DCM_PatientName, "Crafted^Frames");
    data->putAndInsertString(DCM_PatientID, "CF-1");
    data->putAndInsertString(DCM_SliceThickness, "0.3");
    data->putAndInsertString(DCM_PixelSpacing, "0.3\\0.3");
    data->putAndInsertString(DCM_ImagePositionPatient, "0\\0\\0");
    data->putAndInsertString(DCM_ImageOrientationPatient, "1\\0\\0\\0\\1\\0");
    data->putAndInsertString(DCM_NumberOfFrames, std::to_string(frames).c_str());
    // The CT image is grey whatever the caller set: 3 samples per pixel become 1 in this copy, so
    // SaveWithFrames writes MONOCHROME2 and no planar configuration.
    EncapsulatedFrame grey = frame;
    grey.samplesPerPixel = 1;
    return SaveWithFrames(file, path, stream, grey, frames, syntax);
}

} // namespace OrvaneTest

#pragma once

#include <memory>
#include <string>

#include "DataTypes/SOPClass.h"
#include "DicomFile/TiffImageInfo.h"
#include "ImageAdapter/ImageFileDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule {

// The metadata record that the suite's 2D imaging software keeps in the ImageDescription of its
// TIFF images, as the TIFF adapter uses it: which SOP class the image is, and the values it
// copies into the rows. Only 8-bit images with one or three samples carry a record.
class MetadataTiffPelagor6 {
public:
    MetadataTiffPelagor6();
    virtual ~MetadataTiffPelagor6();

    // Reads the record of the file's first page; whether it was found and parsed. A file that
    // does not open, has no ImageDescription, or one that does not parse leaves it invalid.
    bool Read(const std::string& path);
    bool IsValid() const;
    const TiffImageInfo& GetInfo() const;

    // VL Photographic for the video camera's device text or "Frame Grabber", Digital Intra-oral
    // X-Ray for Processing for a device text holding "Sensa", Digital X-Ray for Processing for
    // "Generic panoramic" (compared with letter case), Secondary Capture otherwise and without a
    // valid record.
    SOPClass::Enum GetSOPClass() const;

    // Copies the record into the rows (nothing without a valid record); false when a row is
    // missing.
    bool Apply(ImageFileRows& rows) const;

    // The device text of the practice's video camera, a setting of the application (empty: none).
    static void SetVideoCameraDeviceText(const std::string& text);
    static std::string GetVideoCameraDeviceText();

    // The texts the record gives: the device (model, "Frame Grabber" or "Generic panoramic"), and
    // the description (the text stored in the record, followed by its second text).
    std::string GetDeviceText() const;
    std::string GetDescriptionText() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule::DataAdapterModule::TiffCodecModule

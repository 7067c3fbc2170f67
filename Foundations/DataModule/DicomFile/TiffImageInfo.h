#pragma once

#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/DateTime.h"
#include "DataTypes/MultiCodedStringDataType.h"
#include "DataTypes/ToothNumber.h"
#include "DicomFile/Pelagor6MetadataRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class NxDebuggerString;

namespace Orvane::DataModule {

// Teeth by their position in the record, 0 to 3.
using ToothNumberList =
    CoreMultiCodedStringDataType<AnatomicElementDataType<ToothCodeSequenceTable>, unsigned int>;

// What the metadata record of a 2D TIFF image from the maker's imaging software tells: acquisition
// date, device text and type, teeth, pixel size and acquisition settings. The TIFF adapter reads the
// record into one of these and copies the values into its rows.
class TiffImageInfo {
public:
    // The name of the trace records that report how the teeth were numbered.
    static constexpr const char* TraceName = "Pelagor6File ";
    static constexpr const char* FrameGrabber = "Frame Grabber";
    static constexpr const char* GenericPanoramic = "Generic panoramic";

    TiffImageInfo();
    TiffImageInfo(const TiffImageInfo& other);
    TiffImageInfo& operator=(const TiffImageInfo& other);
    virtual ~TiffImageInfo();

    // Reads the record of an 8-bit image with one (X-ray) or three (camera) channels. On false
    // nothing changes.
    bool ReadMetadataRecord(const std::string& tagData, int width, int height, int bitsPerChannel,
                            int channels);

    // A null pointer stands for a value the record does not give. `date` and `toothCodes` point at
    // eight bytes each.
    void SetImageInfo(const uint8_t* date, const std::string& deviceText, const std::string& deviceType,
                      const uint8_t* toothCodes, const PixelSize* pixelSize,
                      const AcquisitionSettings* settings);

    // Reads the four two-character tooth codes as ISO or US numbers, decides which numbering the
    // image uses (the user's preference, else the majority) and reports it in the trace. Returns
    // the number of teeth kept.
    std::size_t DetermineToothNumbers(const uint8_t* codes);

    // Copies the date; whether it is a valid one.
    bool GetAcquisitionDate(date_time& date) const;
    const std::string& GetDeviceText() const;
    // Always empty: the adapter reads the device text followed by it.
    const std::string& GetSecondText() const;
    const std::string& GetDeviceType() const;
    const ToothNumberList& GetToothNumbers() const;
    // At least one tooth code was recognised, whether or not its tooth was kept.
    bool HasTeeth() const;
    float GetPixelWidth() const;
    float GetPixelHeight() const;
    const AcquisitionSettings& GetAcquisitionSettings() const;

protected:
    // A new trace record named TraceName.
    virtual std::unique_ptr<NxDebuggerString> NewTrace() const;

private:
    void Trace(const std::string& message) const;

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Orvane::DataModule

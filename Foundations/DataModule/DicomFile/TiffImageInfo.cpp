/*
 * Turns a Pelagor6 metadata record into the date, device texts, tooth numbers, pixel size and
 * settings that the getters return. ReadMetadataRecord chooses the camera or X-ray decoding by the
 * channel count and passes the fields to SetImageInfo, which stores them in the Impl and lets
 * DetermineToothNumbers choose between two tooth notations. Decoding goes into a local record
 * first, so a refused record leaves the object as it was.
 */
#include "DicomFile/TiffImageInfo.h"

#include "Common/TextHelpers.h"
#include "DicomFile/ToothNotationPreference.h"
#include "TraceLog/NxDebuggerString.h"

#include <cstdlib>

namespace Orvane::DataModule {

using namespace Pelagor6Record;

namespace {

// In the order of AcquisitionSettings: settings A, B, C and the flag bit start at 0, the others at
// -1. A camera image brings no settings, so a new object keeps these values after reading one.
constexpr AcquisitionSettings InitialSettings = {-1, -1, -1, -1, 0, 0, 0, 0, -1, -1};
constexpr unsigned ToothPositions = 4;
// Any preference other than these two lets the number of teeth valid in each notation decide.
constexpr int32_t PreferIso = 0;
constexpr int32_t PreferUs = 1;
// Between the teeth of a list in the report: the list's DICOM text.
constexpr const char* ListSeparator = "\\";

// What a C decimal conversion reads at the start of the bytes.
int LeadingNumber(const uint8_t* bytes, size_t count) {
    // The date fields have no terminator, so the copy supplies the one strtol needs: "20240315"
    // gives 2024, 3 and 15. Bytes that do not start with a number give 0.
    const std::string text(reinterpret_cast<const char*>(bytes), count);
    return int(std::strtol(text.c_str(), nullptr, 10));
}

std::string Lines(const TextList& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i == 0 ? "" : "\n") + lines[i];
    return text;
}

// Keeps all the bytes, padding NULs included; SetImageInfo cuts those off.
std::string TextOf(const uint8_t* bytes, size_t count) {
    return std::string(reinterpret_cast<const char*>(bytes), count);
}

} // namespace

struct TiffImageInfo::Impl {
    date_time acquisitionDate{0, 0, 0};
    std::string deviceText;
    std::string secondText;
    std::string deviceType;
    ToothNumberList toothNumbers;
    bool hasTeeth = false;
    float pixelWidth = 0.0f;
    float pixelHeight = 0.0f;
    AcquisitionSettings settings = InitialSettings;
};

TiffImageInfo::TiffImageInfo() : m_Impl(std::make_unique<Impl>()) {}

TiffImageInfo::TiffImageInfo(const TiffImageInfo& other) : m_Impl(std::make_unique<Impl>(*other.m_Impl)) {}

// Assigns into the existing Impl, so references handed out earlier by this object's getters stay
// valid and show the new values.
TiffImageInfo& TiffImageInfo::operator=(const TiffImageInfo& other) {
    if (this != &other)
        *m_Impl = *other.m_Impl;
    return *this;
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
TiffImageInfo::~TiffImageInfo() = default;

bool TiffImageInfo::ReadMetadataRecord(const std::string& tagData, int width, int height, int bitsPerChannel,
                                       int channels) {
    if (bitsPerChannel != 8)
        return false;
    if (channels == 3) {
        CameraRecord record;
        if (!DecodeCameraRecord(tagData, record))
            return false;
        SetImageInfo(record.data() + CameraDate, TextOf(record.data() + CameraDeviceText, DeviceTextSize), "",
                     record.data() + CameraToothCodes, nullptr, nullptr);
        // Must follow SetImageInfo, which finds out whether there are teeth and sets the device
        // type to the empty text passed above.
        m_Impl->deviceType = m_Impl->hasTeeth ? FrameGrabber : "";
        return true;
    }
    if (channels != 1)
        return false;
    XrayRecord record;
    if (!DecodeXrayRecord(tagData, width, height, record))
        return false;
    const PixelSize pixel = PixelSizeOf(record);
    const AcquisitionSettings settings = AcquisitionSettingsOf(record);
    const std::string deviceText = TextOf(record.data() + XrayDeviceText, DeviceTextSize);
    // With a table that fits the image width, the tooth codes are not read. A table that fails
    // only the width limit still gets the panoramic device type from DeviceModelFromPixelSize, but
    // its tooth codes are read.
    if (IsPanoramicSegmentTable(record.data() + XraySegmentTable, width))
        SetImageInfo(record.data() + XrayDate, deviceText, GenericPanoramic, nullptr, &pixel, &settings);
    else
        SetImageInfo(record.data() + XrayDate, deviceText, DeviceModelFromPixelSize(record),
                     record.data() + XrayToothCodes, &pixel, &settings);
    return true;
}

// A null date clears the date and null tooth codes clear the teeth, but a null pixel size or null
// settings leave the values already held.
void TiffImageInfo::SetImageInfo(const uint8_t* date, const std::string& deviceText,
                                 const std::string& deviceType, const uint8_t* toothCodes,
                                 const PixelSize* pixelSize, const AcquisitionSettings* settings) {
    if (date != nullptr)
        m_Impl->acquisitionDate =
            date_time(LeadingNumber(date, 4), LeadingNumber(date + 4, 2), LeadingNumber(date + 6, 2));
    else
        m_Impl->acquisitionDate = date_time(0, 0, 0);
    std::string text = deviceText;
    const size_t end = text.find_last_not_of('\0');
    // The NUL padding goes before Trim, so that spaces in front of it are at the end of the text.
    // A field of NULs alone finds no last character and becomes empty.
    text.erase(end == std::string::npos ? 0 : end + 1);
    m_Impl->deviceText = Trim(text);
    m_Impl->secondText.clear();
    m_Impl->deviceType = Trim(deviceType);
    DetermineToothNumbers(toothCodes);
    if (pixelSize != nullptr) {
        m_Impl->pixelWidth = pixelSize->width;
        m_Impl->pixelHeight = pixelSize->height;
    }
    if (settings != nullptr)
        m_Impl->settings = *settings;
}

// Tries each of the four codes in both notations, because a text such as "11" names a tooth in ISO
// and another in US numbering, then keeps one whole list and never a mixture. The result counts
// the teeth kept. It can be 0 while hasTeeth is true, since hasTeeth only says that some code was
// valid in either notation.
std::size_t TiffImageInfo::DetermineToothNumbers(const uint8_t* codes) {
    m_Impl->toothNumbers.Clear();
    m_Impl->hasTeeth = false;
    if (codes == nullptr)
        return 0;

    ToothNumberList iso;
    ToothNumberList us;
    TextList toothLines;
    TextList source;
    for (unsigned i = 0; i < ToothPositions; ++i) {
        std::string text(2, ' ');
        for (unsigned k = 0; k < 2; ++k) {
            // A NUL stays a space for Trim to remove, so the bytes '8' and NUL give "8".
            if (codes[2 * i + k] != 0)
                text[k] = char(codes[2 * i + k]);
        }
        text = Trim(text);
        const std::string head = "Tooth " + std::to_string(i) + " of 4 '" + text + "'";
        const ToothNumber::Enum isoTooth = ToothNumber::FromIsoText(text);
        const ToothNumber::Enum usTooth = ToothNumber::FromUsText(text);
        const bool isIso = ToothNumber::IsValid(isoTooth);
        const bool isUs = ToothNumber::IsValid(usTooth);
        if (isIso) {
            iso[i] = AnatomicElementDataType<ToothCodeSequenceTable>(isoTooth);
            toothLines.push_back(head + " is ISO encoded [" + ToothNumber::ToDescription(isoTooth) + "]");
        }
        if (isUs) {
            us[i] = AnatomicElementDataType<ToothCodeSequenceTable>(usTooth);
            toothLines.push_back(head + " is US encoded [" + ToothNumber::ToDescription(usTooth) + "]");
        }
        if (isIso || isUs)
            source.push_back(text);
        else
            toothLines.push_back(head + " is invalid, empty or unknown");
    }
    Trace(Lines(toothLines));

    m_Impl->hasTeeth = !source.empty();
    if (!m_Impl->hasTeeth)
        return 0;

    TextList decision;
    const int32_t preference = ReadToothNotationPreference();
    if (preference == PreferIso) {
        m_Impl->toothNumbers = iso;
        // A warning is prepared only when the counts differ: 3 ISO against 1 US tooth is reported,
        // 2 against 2 is not.
        if (us.Count() != 0 && iso.Count() != us.Count())
            decision = {"ISO tooth numbering forced by Pelagor6 preference.",
                        "Some US encoded teeth were ignored:", us.ToString(ListSeparator)};
    } else if (preference == PreferUs) {
        m_Impl->toothNumbers = us;
        if (iso.Count() != 0 && iso.Count() != us.Count())
            decision = {"US tooth numbering forced by Pelagor6 preference.", iso.ToString(ListSeparator)};
    } else if (us.Count() == 0) {
        m_Impl->toothNumbers = iso;
    } else if (iso.Count() == 0) {
        m_Impl->toothNumbers = us;
    } else {
        // Both lists hold teeth here, and the longer one wins. Codes 11, 21, 36 and 46 are four
        // ISO teeth but only two US ones, whose numbers end at 32, so ISO is taken. Codes 11 and
        // 12 alone count two each, and the list stays empty as cleared at the start.
        if (iso.Count() > us.Count()) {
            m_Impl->toothNumbers = iso;
            decision = {"ISO tooth numbering determined by a majority of ISO encoded teeth."};
        } else if (us.Count() > iso.Count()) {
            m_Impl->toothNumbers = us;
            decision = {"US tooth numbering determined by a majority of US encoded teeth."};
        } else {
            decision = {"All teeth from this image were ignored",
                        "because it is impossible to determine whether", "they were US or ISO encoded."};
        }
        decision.push_back("Here is the source data we could not interpret:");
        std::string texts;
        for (const std::string& text : source)
            texts += " " + text;
        decision.push_back(texts);
    }

    // The line for each tooth has been traced already; it is repeated here so that the warning can
    // be read by itself.
    if (!decision.empty()) {
        TextList report = {"", "Warning about TIFF tooth numbering determination:"};
        report.insert(report.end(), decision.begin(), decision.end());
        report.push_back("Source data:");
        report.insert(report.end(), toothLines.begin(), toothLines.end());
        Trace(Lines(report));
    }
    return m_Impl->toothNumbers.Count();
}

// The date is written even when the result is false, so the caller's earlier value is lost.
bool TiffImageInfo::GetAcquisitionDate(date_time& date) const {
    date = m_Impl->acquisitionDate;
    return date.IsValid();
}

// The reference points into this object's Impl: it lasts as long as the object, and its text
// changes with the next successful read.
const std::string& TiffImageInfo::GetDeviceText() const {
    return m_Impl->deviceText;
}

const std::string& TiffImageInfo::GetSecondText() const {
    return m_Impl->secondText;
}

const std::string& TiffImageInfo::GetDeviceType() const {
    return m_Impl->deviceType;
}

const ToothNumberList& TiffImageInfo::GetToothNumbers() const {
    return m_Impl->toothNumbers;
}

bool TiffImageInfo::HasTeeth() const {
    return m_Impl->hasTeeth;
}

float TiffImageInfo::GetPixelWidth() const {
    return m_Impl->pixelWidth;
}

float TiffImageInfo::GetPixelHeight() const {
    return m_Impl->pixelHeight;
}

const AcquisitionSettings& TiffImageInfo::GetAcquisitionSettings() const {
    return m_Impl->settings;
}

std::unique_ptr<NxDebuggerString> TiffImageInfo::NewTrace() const {
    return std::make_unique<NxDebuggerString>(nullptr, -1, TraceName);
}

// The message goes in as an argument, not as the format, because it can hold record text in which
// a percent sign would be taken for a conversion.
void TiffImageInfo::Trace(const std::string& message) const {
    (*NewTrace())("%s", message.c_str());
}

} // namespace Orvane::DataModule

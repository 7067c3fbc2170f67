// The fuzz entry of the parameter sections a patient's context brings back: the input is read as a
// parameter set's document and, as the one element, by each section with an XML form; its text is also
// read by the text forms of an implant's dimensions and position, a measure point, a colour and the
// pairs of a stored map (which, written again, must read back as the same pairs). What a
// set read writes must be well-formed, and settle: read and written once more, it stays the same.
#include "Core/Config/ColourText.h"
#include "Core/Config/PairText.h"
#include "Core/Parameters/ImplantDimensions.h"
#include "Core/Parameters/MeasurePoint.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParameters.h"

#include <wx/gdicmn.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace {

std::unique_ptr<wxXmlNode> Parse(const std::string& text) {
    wxMemoryInputStream stream(text.data(), text.size());
    wxXmlDocument document;
    if (!document.Load(stream) || document.GetRoot() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<wxXmlNode>(document.DetachRoot());
}

std::string Text(std::unique_ptr<wxXmlNode> root) {
    wxXmlDocument document;
    document.SetRoot(root.release());
    wxMemoryOutputStream stream;
    if (!document.Save(stream)) {
        std::abort();
    }
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

void RequireWellFormed(std::unique_ptr<wxXmlNode> element) {
    if (!Parse(Text(std::move(element)))) {
        std::abort();
    }
}

// The set's document read from the text and written again; the written text must parse.
std::string ThroughSet(const wxXmlNode* root) {
    VeloParameters set;
    set.ReadXml(root);
    std::string written = Text(set.WriteXml());
    if (!Parse(written)) {
        std::abort();
    }
    return written;
}

void CheckSet(const wxXmlNode* root) {
    const std::string first = ThroughSet(root);
    const std::string second = ThroughSet(Parse(first).get());
    const std::string third = ThroughSet(Parse(second).get());
    if (second != third) {
        std::abort();
    }
}

void CheckSections(const wxXmlNode* root) {
    VeloParamImplant implant;
    implant.ReadXml(root);
    VeloParamMeasure measure;
    measure.ReadXml(root);
    VeloParamImageAdjustment adjustment;
    adjustment.ReadXml(root);
    VeloParamLevels levels;
    levels.ReadXml(root);
    VeloParamCutPlaneMode mode;
    mode.ReadXml(root);
    VeloParamShowCropTool crop;
    crop.ReadXml(root);
    VeloParam3DTools tools;
    tools.ReadXml(root);
    ImplantDimensions dimensions;
    dimensions.DimensionsFromXml(root);
    PointFromXml(root);
    RequireWellFormed(implant.WriteXml());
    RequireWellFormed(measure.WriteXml());
}

void CheckTexts(const wxString& text) {
    ImplantDimensions dimensions;
    dimensions.DimensionsFromText(text);
    ImplantDimensions again;
    again.DimensionsFromText(dimensions.DimensionsToStoredText());
    if (again != dimensions) {
        std::abort();
    }
    VeloParamImplant::PositionFromText(text);
    StringToPoint(text);
    const TextPairs pairs = SplitPairText(text);
    if (SplitPairText(JoinPairText(pairs)) != pairs) {
        std::abort();
    }
    wxColour kept(1, 2, 3);
    SetColourFromText(text, kept);
    wxColour colour;
    if (ColourFromText(text, colour)) {
        wxColour back;
        if (!ColourFromText(ColourToText(colour), back) || back != colour) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        wxLog::EnableLogging(false);
        if (wxTheColourDatabase == nullptr) {
            wxInitializeStockLists();
        }
        return true;
    }();
    (void)ready;
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (const std::unique_ptr<wxXmlNode> root = Parse(input)) {
        CheckSet(root.get());
        CheckSections(root.get());
    }
    CheckTexts(wxString::FromUTF8(input.data(), input.size()));
    return 0;
}

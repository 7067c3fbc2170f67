#include "Core/Layouts/LayoutTemplates.h"

#include "Core/Config/VeloParameter.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "VisuCore/Enums/PipelineType.h"

#include "Win32/FileReplace.h"
#include "XmlCodec/XmlNesting.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <cstdint>
#include <memory>
#include <string>

namespace VeloCore::CanvasLayout {
namespace {

namespace Codec = Orvane::DataModule::DataAdapterModule::XmlCodecModule;

// Far more than a description of every view twice over.
constexpr std::uint64_t MaxTemplateSize = 1u << 20;

// The document of a text; null when it is nested too deeply to read and free safely, or not
// well-formed.
std::unique_ptr<wxXmlDocument> Parse(const std::string& text) {
    if (text.empty() || !Codec::IsNestingAcceptable(text))
        return nullptr;
    wxMemoryInputStream stream(text.data(), text.size());
    auto document = std::make_unique<wxXmlDocument>();
    // A malformed document is answered as such; the toolkit would report it to the user besides.
    wxLogNull quiet;
    if (!document->Load(stream, wxS("UTF-8")) || document->GetRoot() == nullptr)
        return nullptr;
    return document;
}

double Fraction(const wxXmlNode& view, const char* name) {
    double number = 0.0;
    ToDoubleAnySeparator(view.GetAttribute(name, wxS("0.0")), number);
    return number;
}

} // namespace

wxString ReadLayoutTemplate(const wxString& path) {
    std::string text;
    if (!Platform::Win32::ReadFileContents(path.utf8_string(), text, MaxTemplateSize))
        return wxString();
    const std::unique_ptr<wxXmlDocument> document = Parse(text);
    if (document == nullptr)
        return wxString();
    // Written in the file's own encoding, a character outside ASCII would end the text there: the text
    // is Unicode, and the description handed on is UTF-8.
    document->SetFileEncoding(wxS("UTF-8"));
    wxString written;
    wxStringOutputStream stream(&written, wxConvUTF8);
    if (!document->Save(stream, 1))
        return wxString();
    // The parser takes some names in ISO-8859-1 that it refuses in UTF-8 (a byte such as 0xAA, a letter
    // in the one and no name character in the other): a template whose text would not read again is
    // not kept, and the built-in description stays.
    return Parse(written.utf8_string()) != nullptr ? written : wxString();
}

bool ReadViewRects(const wxString& description, int viewMode, ViewRectMap& rects) {
    const std::unique_ptr<wxXmlDocument> document = Parse(description.utf8_string());
    if (document == nullptr)
        return false;
    for (const wxXmlNode* group = document->GetRoot()->GetChildren(); group != nullptr; group = group->GetNext()) {
        if (group->GetType() != wxXML_ELEMENT_NODE)
            continue;
        for (const wxXmlNode* view = group->GetChildren(); view != nullptr; view = view->GetNext()) {
            if (view->GetType() != wxXML_ELEMENT_NODE || view->GetName() != wxS("View"))
                continue;
            const int pipeline = PipelineType::FromString(view->GetAttribute(wxS("type"), wxS("PL_NONE")).utf8_string());
            const LayoutRect rect{Fraction(*view, "posX"), Fraction(*view, "posY"), Fraction(*view, "sizeX"),
                                  Fraction(*view, "sizeY")};
            rects.emplace(GetTemplate3DViewType(pipeline, viewMode), rect);
        }
    }
    return true;
}

} // namespace VeloCore::CanvasLayout

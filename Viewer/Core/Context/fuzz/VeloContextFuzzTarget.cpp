// The fuzz entry of the context documents that patient data and the archive bring back: the input is
// loaded as a context (with the repair of older documents); a loaded one is read through its header
// and parts and written out, and what it writes must load again to the same header texts and parts,
// every part kept as it was, with the version the save stamps.
#include "Core/Context/VeloContext.h"
#include "Core/Parameters/VeloParameters.h"
#include "DataSources/XmlTextFunctions.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Written(wxMemoryOutputStream& stream) {
    std::string text(stream.GetLength(), '\0');
    stream.CopyTo(text.data(), text.size());
    return text;
}

// What a context gives its readers, each with whether it was there (a reader that finds nothing may
// leave its output as it was): the header texts, the parts as the tabs read them, and every part
// element with its attributes and content as written.
std::vector<std::pair<bool, std::string>> Contents(const VeloContext& context) {
    std::vector<std::pair<bool, std::string>> contents;
    const auto add = [&contents](const auto& read) {
        wxString text;
        const bool found = read(text);
        contents.emplace_back(found, found ? text.utf8_string() : std::string());
    };
    add([&](wxString& text) { return context.GetName(text); });
    add([&](wxString& text) { return context.GetComment(text); });
    add([&](wxString& text) { return context.GetReference(text); });
    add([&](wxString& text) { return context.GetUid(text); });
    add([&](wxString& text) { return context.ReadPart(text, wxS("VisuVolume"), wxString(), wxString()); });
    for (const char* layout : {"4 Views", "Oblique Slicing", "Implants"}) {
        add([&](wxString& text) {
            return context.ReadPart(text, wxS("VisuLayout"), wxS("Implantology"), wxString::FromUTF8(layout));
        });
    }
    const wxXmlNode* element = Vantel::FindChild(context.GetRoot(), wxS("VeloContext"));
    for (const wxXmlNode* part = element != nullptr ? element->GetChildren() : nullptr; part != nullptr;
         part = part->GetNext()) {
        if (part->GetType() != wxXML_ELEMENT_NODE) {
            continue;
        }
        wxXmlDocument document;
        document.SetRoot(new wxXmlNode(*part));
        wxMemoryOutputStream stream;
        const bool written = Vantel::WriteIndentedXml(document, stream, 1);
        contents.emplace_back(written, Written(stream));
    }
    return contents;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    wxMemoryInputStream input(data, size);
    VeloContext context;
    if (!context.LoadStream(input)) {
        return 0;
    }
    wxString text;
    context.GetVersion(text);
    for (const char* layout : {"4 Views", "Oblique Slicing", "Implants"}) {
        VeloParameters parameters;
        context.ReadPartParameters(parameters, wxS("Implantology"), wxString::FromUTF8(layout));
    }
    const std::vector<std::pair<bool, std::string>> contents = Contents(context);

    context.SetModified();
    wxMemoryOutputStream output;
    if (!context.SaveToStream(output)) {
        return 0;
    }
    const std::string written = Written(output);
    wxMemoryInputStream again(written.data(), written.size());
    VeloContext reloaded;
    if (!reloaded.LoadStream(again)) {
        std::abort();
    }
    // Nothing is repaired again: every text and part reads back as it was read.
    if (Contents(reloaded) != contents) {
        std::abort();
    }
    // The save stamps the version.
    if (Vantel::FindChild(reloaded.GetRoot(), wxS("VeloContext")) != nullptr &&
        (!reloaded.GetVersion(text) || text != wxS("6.0.0.0"))) {
        std::abort();
    }
    return 0;
}

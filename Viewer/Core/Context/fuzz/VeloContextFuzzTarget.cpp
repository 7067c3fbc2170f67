// The fuzz entry of the context documents that patient data and the archive bring back: the input is
// loaded as a context (with the repair of older documents); a loaded one is read through its header
// and parts and written out, and what it writes must load again to the same header texts.
#include "Core/Context/VeloContext.h"
#include "Core/Parameters/VeloParameters.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

// The header texts of a context, each with whether it was there (a reader that finds nothing may leave
// its output as it was).
std::vector<std::pair<bool, wxString>> HeaderTexts(const VeloContext& context) {
    std::vector<std::pair<bool, wxString>> texts;
    const auto add = [&texts](const auto& read) {
        wxString text;
        const bool found = read(text);
        texts.emplace_back(found, found ? text : wxString());
    };
    add([&](wxString& text) { return context.GetName(text); });
    add([&](wxString& text) { return context.GetComment(text); });
    add([&](wxString& text) { return context.GetReference(text); });
    add([&](wxString& text) { return context.GetUid(text); });
    return texts;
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
    context.ReadPart(text, wxS("VisuVolume"), wxString(), wxString());
    for (const char* layout : {"4 Views", "Oblique Slicing", "Implants"}) {
        VeloParameters parameters;
        context.ReadPartParameters(parameters, wxS("Implantology"), wxString::FromUTF8(layout));
        context.ReadPart(text, wxS("VisuLayout"), wxS("Implantology"), wxString::FromUTF8(layout));
    }
    const std::vector<std::pair<bool, wxString>> texts = HeaderTexts(context);

    context.SetModified();
    wxMemoryOutputStream output;
    if (!context.SaveToStream(output)) {
        return 0;
    }
    std::string written(output.GetLength(), '\0');
    output.CopyTo(written.data(), written.size());
    wxMemoryInputStream again(written.data(), written.size());
    VeloContext reloaded;
    if (!reloaded.LoadStream(again)) {
        std::abort();
    }
    // Every header text reads back as it was read. (The parts are not compared: the repair of older
    // documents runs on every load, and may find more to repair in what the first repair left.)
    if (HeaderTexts(reloaded) != texts) {
        std::abort();
    }
    return 0;
}

// The fuzz entry of the context documents that patient data and the archive bring back: the input is
// loaded as a context (with the repair of older documents); a loaded one is read through its header
// and parts and written out, and what it writes must load again to the same header.
#include "Core/Context/VeloContext.h"
#include "Core/Parameters/VeloParameters.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    wxLogNull quiet;
    wxMemoryInputStream input(data, size);
    VeloContext context;
    if (!context.LoadStream(input)) {
        return 0;
    }
    wxString name, comment, reference, version, uid, part;
    context.GetName(name);
    context.GetComment(comment);
    context.GetReference(reference);
    context.GetVersion(version);
    context.GetUid(uid);
    context.ReadPart(part, wxS("VisuVolume"), wxString(), wxString());
    for (const char* layout : {"4 Views", "Oblique Slicing", "Implants"}) {
        VeloParameters parameters;
        context.ReadPartParameters(parameters, wxS("Implantology"), wxString::FromUTF8(layout));
        context.ReadPart(part, wxS("VisuLayout"), wxS("Implantology"), wxString::FromUTF8(layout));
    }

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
    wxString reloadedName;
    if (reloaded.GetName(reloadedName) != context.GetName(name) || reloadedName != name) {
        std::abort();
    }
    return 0;
}

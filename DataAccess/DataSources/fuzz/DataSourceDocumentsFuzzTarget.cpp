// Hostile patient documents: a file table, an analysis header, a document of the family read from a
// stream and an older context beside a volume.
#include "DataSources/Analyse3DReader.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/XmlDocumentPugi.h"
#include "FuzzWorkFolder.h"

#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

class Document : public Vantel::XmlDocumentPugi {
public:
    void OnBeforeSave() override {}
    bool OnAfterLoad() override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static OrvaneTest::FuzzWorkFolder folder;
    const std::string text(reinterpret_cast<const char*>(data), size);

    IOWrapper::Analyse3DReader header;
    header.LoadText(text);

    Document document;
    wxMemoryInputStream stream(data, size);
    document.LoadFromStream(stream, "Fuzz", "1");
    wxDateTime latest;
    document.GetLatestAccessDate(latest);
    document.GetCreationDate(latest);

    const std::string registry = folder.Path() + "/FilesManager.xml";
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;
    IOWrapper::FilePathManager manager("Fuzz", "1");
    if (manager.Load(wxFileName(wxString::FromUTF8(registry)))) {
        std::vector<wxString> descendants;
        for (const auto& entry : manager.GetFileTable())
            manager.CollectDescendants(entry.first, descendants);
        manager.Save(wxFileName(wxString::FromUTF8(registry)));
    }
    return 0;
}

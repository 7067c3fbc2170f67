// Hostile patient documents: a file table (read, and taken in by a save of another writer's table), an
// analysis header, a document of the family read from a stream, an older context beside a volume and a
// viewer's mark in a volume folder.
#include "DataSources/Analyse3DReader.h"
#include "DataSources/FilePathManager.h"
#include "DataSources/VolumeFolderViewers.h"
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
    // Another viewer's table saved over the file as it stands takes in what it lists.
    std::ofstream(registry, std::ios::binary | std::ios::trunc) << text;
    IOWrapper::FilePathManager other("Fuzz", "1");
    other.Save(wxFileName(wxString::FromUTF8(registry)));

    IOWrapper::VolumeFolderViewers::Viewer viewer;
    std::string boot;
    unsigned long long start = 0;
    IOWrapper::VolumeFolderViewers::ReadMark(text, viewer, boot, start);
    return 0;
}

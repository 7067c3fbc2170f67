// One fuzz entry for the implant catalogue: the bytes read as a catalogue text; what they read into is
// written as a catalogue again and that text read back.
#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/log.h>

#include "Catalogue/ImplantCatalogSerializer.h"
#include "XmlCodec/VantelTiXmlDocument.h"

using namespace ImplantLibrary;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The reports of missing attributes would flood the output.
    wxLogNull quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ImplantCatalogList items;
    if (!ImplantCatalogSerializer::DeserializeText(text, items)) {
        return 0;
    }
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    if (ImplantCatalogSerializer::Serialize(document, items)) {
        ImplantCatalogList again;
        ImplantCatalogSerializer::DeserializeText(document.PrintedText(), again);
    }
    return 0;
}

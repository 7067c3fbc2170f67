// The fuzz entry of the measures and notes that patients' documents bring back: reads the input as a
// "Measures" and as a "Notes" element, writes what was read, and requires the written text to be
// well-formed and to be read again. A reader may refuse the input only with the library's exception.
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Visualization::GraphicObjects::Measure2DCollection;
using Visualization::GraphicObjects::NoteCollection;

void RequireWellFormed(const std::string& written) {
    const std::string text = VisuUtils::WithoutTrailingNul(written);
    pugi::xml_document document;
    if (text.find('\0') != std::string::npos || !document.load_string(text.c_str()))
        std::abort();
}

template <class Collection> void Check(const std::string& input) {
    Collection read;
    try {
        read.Read(input);
    } catch (const Visualization::VisuException&) {
        return;
    }
    const std::string written = read.Write();
    RequireWellFormed(written);
    Collection again;
    again.Read(written);
    RequireWellFormed(again.Write());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Check<Measure2DCollection>(input);
    Check<NoteCollection>(input);
    return 0;
}

// One fuzz entry for a layout template file: the bytes read as the file, and the view rectangles of
// what the reader kept (in the modes whose pipelines it maps differently) and of the bytes themselves
// taken as a description. What the reader kept is a description the viewer can read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Core/Layouts/LayoutTemplates.h"
#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace VeloCore::CanvasLayout;
    const OrvaneTest::FuzzWorkFolder& folder = OrvaneTest::FuzzWorkFolder::Process();
    if (!folder.Write("template.xml", data, size))
        return 0;
    const wxString text = ReadLayoutTemplate(wxString::FromUTF8(folder.File("template.xml")));
    for (const int viewMode : {4097, 4100, 4102, 16402}) {
        ViewRectMap rects;
        if (!text.empty() && !ReadViewRects(text, viewMode, rects))
            __builtin_trap();
    }
    ViewRectMap raw;
    ReadViewRects(wxString::FromUTF8(reinterpret_cast<const char*>(data), size), 4104, raw);
    return 0;
}

// The fuzz entry of the measures and notes that patients' documents bring back: reads the input as a
// "Measures" and as a "Notes" element, writes what was read, and requires the written text to be
// well-formed and to be read again. A reader may refuse the input only with the library's exception.
#include "GraphicObjectsRoundTrip.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using FuzzRoundTrip::Check;
using Visualization::GraphicObjects::Measure2DCollection;
using Visualization::GraphicObjects::NoteCollection;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    Check<Measure2DCollection>(input);
    Check<NoteCollection>(input);
    return 0;
}

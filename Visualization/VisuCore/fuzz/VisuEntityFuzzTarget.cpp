// The fuzz entry of the entities' XML texts, which graphic-object documents and overlays carry in from
// the patient's files: each entity reads the input, writes what it read and reads that back, which must
// succeed; shapes are sampled as their users sample them.
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Arc2D.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Entities/Rectangle.h"
#include "VisuCore/Entities/Spline.h"
#include "VisuCore/Entities/VisuPolyData.h"
#include "VisuCore/Entities/VisuPolyDataCollection.h"

#include <vtkObject.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A text the entity reads may be refused; what it wrote of itself may not.
template <class Entity> Entity ReadWriteRead(const std::string& text) {
    Entity entity;
    try {
        entity.Read(text);
    } catch (const Visualization::VisuException&) {
        return entity;
    }
    Entity again;
    try {
        again.Read(entity.Write());
    } catch (...) {
        std::abort();
    }
    return again;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The toolkit's reader reports malformed surfaces on the standard error.
    vtkObject::GlobalWarningDisplayOff();
    const std::string text(reinterpret_cast<const char*>(data), size);
    using namespace Visualization::Entities;
    ReadWriteRead<Color>(text);
    ReadWriteRead<Line>(text).IsClosed();
    ReadWriteRead<Rectangle>(text).Intersects(Rectangle(0, 0, 1, 1));
    Line sampled;
    ReadWriteRead<Arc2D>(text).Sample(sampled);
    ReadWriteRead<Spline>(text).Sample(sampled, Spline::CountSampling, 30);
    ReadWriteRead<VisuPolyData>(text);
    ReadWriteRead<VisuPolyDataCollection>(text);
    return 0;
}

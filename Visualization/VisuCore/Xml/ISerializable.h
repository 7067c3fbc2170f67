#pragma once

#include <string>

namespace Visualization {

// What the library stores as XML text: the entities and the graphic objects.
class ISerializable {
public:
    // Replaces the object by the one the text describes. Throws VisuException when it cannot; the
    // object then keeps its value.
    virtual void Read(const std::string& text) = 0;
    // The object as XML text. Throws VisuException when it cannot.
    virtual std::string Write() const = 0;
    virtual ~ISerializable();
};

} // namespace Visualization

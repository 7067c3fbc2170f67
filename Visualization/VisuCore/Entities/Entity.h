#pragma once

#include "VisuCore/Xml/ISerializable.h"

namespace Visualization::Entities {

// The small value classes of the library's geometry (colours, lines, shapes, poly data). Each is a
// handle on a shared body: copies share it and see each other's changes, the last handle frees it,
// and Read gives this handle a new body (other handles keep the old value). Handles of one body
// belong to one thread.
class Entity : public ISerializable {
public:
    ~Entity() override;

protected:
    Entity() = default;
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;
};

} // namespace Visualization::Entities

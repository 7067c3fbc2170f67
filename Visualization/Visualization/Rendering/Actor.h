#pragma once

namespace Visualization::Core {

// Root of the library's actors: what views and representations hold without knowing the kind.
class Actor {
public:
    virtual ~Actor();
};

} // namespace Visualization::Core

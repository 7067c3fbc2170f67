/*
 * Makes the intersector behind a handle and keeps a registry of one handle per mode. The
 * registry's own copy keeps each intersector alive when callers drop theirs.
 */
#include "Visualization/Processing/Intersector.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "Visualization/Processing/OptimizedIntersector.h"

#include <map>
#include <new>

namespace Visualization::Processing {

Intersector::Intersector() {
    IntersectorBase* made = new (std::nothrow) OptimizedIntersector();
    if (made == nullptr)
        throw Visualization::CustomException("Invalid allocation");
    m_Intersector.reset(made);
}

Intersector::Intersector(const Intersector& other) = default;
Intersector& Intersector::operator=(const Intersector& other) = default;
Intersector::~Intersector() = default;

Intersector GetIntersector(int mode) {
    static std::map<int, Intersector> registry;
    // Modes 7 and -1 both end up at key 0.
    const int key = mode == 1 || mode == 2 ? mode : 0;
    auto found = registry.find(key);
    if (found == registry.end())
        found = registry.emplace(key, Intersector()).first;
    // Handles share the intersector, so a mode changed through one of them is put back here.
    found->second->SetMode(key);
    return found->second;
}

} // namespace Visualization::Processing

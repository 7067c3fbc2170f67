#pragma once

#include <memory>

namespace Visualization::Processing {

class IntersectorBase;

// A shared handle on one intersector: copies share it, the last one deletes it.
class Intersector {
public:
    // A new OptimizedIntersector of mode 0; CustomException "Invalid allocation" when none can be made.
    Intersector();
    Intersector(const Intersector& other);
    Intersector& operator=(const Intersector& other);
    virtual ~Intersector();

    IntersectorBase* operator->() const { return m_Intersector.get(); }
    IntersectorBase& operator*() const { return *m_Intersector; }
    IntersectorBase* Get() const { return m_Intersector.get(); }

private:
    std::shared_ptr<IntersectorBase> m_Intersector;
};

// The process's one intersector of the mode (1 and 2 as such, every other value as 0), made on first use
// with that mode and kept to the end of the process. GUI thread only.
Intersector GetIntersector(int mode);

} // namespace Visualization::Processing

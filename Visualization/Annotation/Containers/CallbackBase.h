#pragma once

namespace Annotation {

// What ObjectContainerTemplate::ForEach calls for each entry; false stops the walk.
template <typename T> class CallbackBase {
public:
    virtual ~CallbackBase() = default;
    virtual bool Call(T* object) = 0;
};

} // namespace Annotation

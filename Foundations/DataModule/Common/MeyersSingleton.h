#pragma once

#include <memory>
#include <mutex>

namespace Orvane {

// The lazily created process-wide instance of T, made on the first Instance() call and deleted at
// program exit. Creation is serialised, so concurrent first callers get one instance and T is
// built once. T makes its constructor private and befriends MeyersSingleton<T>.
template <class T> class MeyersSingleton {
public:
    virtual ~MeyersSingleton() = default;

    static T* Instance() {
        static std::once_flag once;
        std::call_once(once, [] { Holder().reset(new T()); });
        return Holder().get();
    }

protected:
    MeyersSingleton() = default;

private:
    static std::unique_ptr<T>& Holder() {
        static std::unique_ptr<T> holder;
        return holder;
    }
};

} // namespace Orvane

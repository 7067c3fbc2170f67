#pragma once

namespace Visualization {

// The one T of the process, made on the first call to Instance and destroyed at exit with the other
// static objects. C++ guards the first call, so concurrent first calls make one object.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

protected:
    Singleton() = default;
};

} // namespace Visualization

#include "EtiamCodec/BoundLibrary.h"

#include <cstring>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {

BoundLibrary::~BoundLibrary() {
    Free();
}

bool BoundLibrary::Ensure() {
    std::lock_guard<std::mutex> guard(m_Binding);
    if (IsBound()) {
        return true;
    }
    if (!Load(m_Name)) {
        return false;
    }
    if (!BindFunctions()) {
        // A library without every entry point counts as absent.
        Free();
        return false;
    }
    return true;
}

bool BoundLibrary::ResolveInOrder(const ExportSlot* slots, std::size_t count) {
    bool found = true;
    for (std::size_t i = 0; i < count; ++i) {
        void* address = nullptr;
        if (found) {
            ++m_Lookups;
            address = GetFunction(slots[i].name);
            found = address != nullptr;
        }
        // The loader hands functions out as object addresses; the slots hold function pointers of
        // the same size.
        static_assert(sizeof(void (*)()) == sizeof(void*), "function and object pointers differ in size");
        std::memcpy(slots[i].slot, &address, sizeof address);
    }
    return found;
}

} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane

#include "EtiamCodec/ExportTable.h"

#include <cstring>

#include "FileUtils/ExternalLibrary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {

bool ResolveExportsInOrder(const ExternalLibrary& library, const ExportSlot* slots, std::size_t count,
                           std::uint64_t& lookups) {
    bool found = true;
    for (std::size_t i = 0; i < count; ++i) {
        void* address = nullptr;
        if (found) {
            ++lookups;
            address = library.GetFunction(slots[i].name);
            found = address != nullptr;
        }
        // The loader hands functions out as object addresses; the slots hold function pointers of
        // the same size.
        static_assert(sizeof(void (*)()) == sizeof(void*), "function and object pointers differ in size");
        std::memcpy(slots[i].slot, &address, sizeof address);
    }
    return found;
}

bool LoadAndBind(ExternalLibrary& library, const char* name) {
    if (!library.Load(name)) {
        return false;
    }
    if (!library.BindFunctions()) {
        library.Free();
        return false;
    }
    return true;
}

} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane

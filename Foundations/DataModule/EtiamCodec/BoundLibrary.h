#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

#include "FileUtils/ExternalLibrary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {

// One slot of an export table: the name looked up and where the address goes.
struct ExportSlot {
    const char* name;
    void* slot;
};

// A library loaded at run time whose entry points are bound all together or not at all, once for the
// life of the program: the first Ensure that finds the library with every entry point keeps it
// loaded; a library that cannot be loaded, or lacks an entry point, is not kept and every later
// Ensure tries again. Ensure is serialised, so that two threads never bind at the same time.
class BoundLibrary : public ExternalLibrary {
public:
    explicit BoundLibrary(const char* name) : m_Name(name) {}
    ~BoundLibrary() override;

    bool Ensure();
    bool IsBound() const { return GetHandle() != nullptr; }
    // How many entry points were looked up so far.
    std::uint64_t GetLookupCount() const { return m_Lookups; }

protected:
    // Looks the names up in the loaded library in order, writing every slot: the address found, or
    // null for the first name that is missing and for every name after it (which are not looked
    // up). True only when every name was found.
    bool ResolveInOrder(const ExportSlot* slots, std::size_t count);

private:
    const char* m_Name;
    std::mutex m_Binding;
    std::uint64_t m_Lookups = 0;
};

} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane

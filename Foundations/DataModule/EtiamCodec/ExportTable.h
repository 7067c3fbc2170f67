#pragma once

#include <cstddef>
#include <cstdint>

class ExternalLibrary;

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {

// One slot of an export table: the name looked up and where the address goes.
struct ExportSlot {
    const char* name;
    void* slot;
};

// Looks the names up in the loaded library in order, writing every slot: the address found, or null
// for the first name that is missing and for every name after it (which are not looked up). True
// only when every name was found. Counts each look-up made.
bool ResolveExportsInOrder(const ExternalLibrary& library, const ExportSlot* slots, std::size_t count,
                           std::uint64_t& lookups);

// Loads the library by name and binds its functions; a library that lacks one counts as absent and
// is unloaded again. True when it is loaded and bound.
bool LoadAndBind(ExternalLibrary& library, const char* name);

} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane

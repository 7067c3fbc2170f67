// One fuzz entry for the compiled message catalogues beside the program: a catalogue that reads is
// filtered, written again and must read back to the same entries, none with a translation whose
// conversions differ from its original's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Languages/MessageCatalogue.h"

using VantelGUIFramework::MessageCatalogue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    MessageCatalogue catalogue;
    std::string failure;
    if (!catalogue.Read(bytes, failure)) {
        if (failure.empty() || !catalogue.Entries().empty())
            __builtin_trap();
        return 0;
    }
    catalogue.DropMismatchedFormats();
    MessageCatalogue again;
    if (!again.Read(catalogue.ToBytes(), failure) || again.Entries().size() != catalogue.Entries().size())
        __builtin_trap();
    for (std::size_t i = 0; i < again.Entries().size(); ++i) {
        const MessageCatalogue::Entry& entry = again.Entries()[i];
        if (entry.original != catalogue.Entries()[i].original ||
            entry.translation != catalogue.Entries()[i].translation)
            __builtin_trap();
    }
    if (again.DropMismatchedFormats() != 0)
        __builtin_trap();
    return 0;
}

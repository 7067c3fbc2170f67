/*
 * Compares two file names, settling the unset ones before the toolkit compares paths.
 */
#include "Core/Parameters/SameFileEntry.h"

bool IsSameFileEntry(const wxFileName& a, const wxFileName& b) {
    const bool aSet = !a.GetFullPath().empty();
    const bool bSet = !b.GetFullPath().empty();
    if (!aSet || !bSet) {
        return aSet == bSet;
    }
    return a.SameAs(b, wxPATH_NATIVE);
}

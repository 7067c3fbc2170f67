/*
 * Declares a table of function pointers for copying, setting, zeroing, allocating and freeing
 * sample arrays. API_Table::Instance makes it on first use and runs Init before publishing the
 * pointer, so callers that go through it do not meet unfilled entries.
 */
#pragma once

#include "API_Static.h"

#include "Ipp/IppSignal.h"

// The signal-processing functions of the performance primitives, one member per entry point in binding order.
class API_IPPS : public API_Static {
public:
    bool Init() override;

    // Taking the type from the library's own declaration makes a signature mismatch a compile
    // error.
    decltype(&::ippsGetLibVersion) ippsGetLibVersion = nullptr;
    decltype(&::ippsCopy_8u) ippsCopy_8u = nullptr;
    decltype(&::ippsSet_8u) ippsSet_8u = nullptr;
    decltype(&::ippsZero_8u) ippsZero_8u = nullptr;
    decltype(&::ippsCopy_16s) ippsCopy_16s = nullptr;
    decltype(&::ippsSet_16s) ippsSet_16s = nullptr;
    decltype(&::ippsMalloc_8u) ippsMalloc_8u = nullptr;
    decltype(&::ippsZero_16s) ippsZero_16s = nullptr;
    // Memory from the ippsMalloc entries must be released through this one, not through free or
    // delete.
    decltype(&::ippsFree) ippsFree = nullptr;
    decltype(&::ippsMalloc_16u) ippsMalloc_16u = nullptr;
    decltype(&::ippsMalloc_16s) ippsMalloc_16s = nullptr;
    decltype(&::ippsMalloc_32s) ippsMalloc_32s = nullptr;
    decltype(&::ippsMalloc_32f) ippsMalloc_32f = nullptr;
    decltype(&::ippsCopy_32s) ippsCopy_32s = nullptr;
    decltype(&::ippsSet_32s) ippsSet_32s = nullptr;
    decltype(&::ippsZero_32s) ippsZero_32s = nullptr;
    decltype(&::ippsCopy_32f) ippsCopy_32f = nullptr;
    decltype(&::ippsSet_32f) ippsSet_32f = nullptr;
    decltype(&::ippsZero_32f) ippsZero_32f = nullptr;
};

/*
 * Fills the signal table with addresses the linker has already resolved, so Init reports success
 * unconditionally.
 */
#include "API_IPPS.h"

bool API_IPPS::Init() {
    // The leading :: is needed: inside this method the bare name means the member, which hides the
    // library function of the same name.
    ippsGetLibVersion = &::ippsGetLibVersion;
    ippsCopy_8u = &::ippsCopy_8u;
    ippsSet_8u = &::ippsSet_8u;
    ippsZero_8u = &::ippsZero_8u;
    ippsCopy_16s = &::ippsCopy_16s;
    ippsSet_16s = &::ippsSet_16s;
    ippsMalloc_8u = &::ippsMalloc_8u;
    ippsZero_16s = &::ippsZero_16s;
    ippsFree = &::ippsFree;
    ippsMalloc_16u = &::ippsMalloc_16u;
    ippsMalloc_16s = &::ippsMalloc_16s;
    ippsMalloc_32s = &::ippsMalloc_32s;
    ippsMalloc_32f = &::ippsMalloc_32f;
    ippsCopy_32s = &::ippsCopy_32s;
    ippsSet_32s = &::ippsSet_32s;
    ippsZero_32s = &::ippsZero_32s;
    ippsCopy_32f = &::ippsCopy_32f;
    ippsSet_32f = &::ippsSet_32f;
    ippsZero_32f = &::ippsZero_32f;
    return true;
}

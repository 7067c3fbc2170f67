#include "Win32/ProcessHeap.h"

#include <malloc.h>

namespace Platform::Win32 {

void ConfigureProcessHeap() {
    mallopt(M_TOP_PAD, 4 << 20);
}

} // namespace Platform::Win32

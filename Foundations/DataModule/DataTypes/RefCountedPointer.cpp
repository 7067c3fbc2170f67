/*
 * Frees the held block on destruction when the record owns it.
 */
#include "DataTypes/RefCountedPointer.h"

namespace Orvane::DataModule {

RefCountedPointer::~RefCountedPointer() {
    if (m_Owns && m_Pointer) {
        // The block must come from new uint8_t[].
        delete[] static_cast<uint8_t*>(m_Pointer);
    }
}

} // namespace Orvane::DataModule

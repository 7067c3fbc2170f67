/*
 * The folder's variable is set before the library that reads it is preloaded.
 */
#include "NoFileModes.h"

namespace OrvaneTest {

NoFileModes::NoFileModes(const std::string& folder)
    : m_Folder("ORVANE_NO_MODES_BELOW", ResolvedFolder(folder).c_str()), m_Library(ORVANE_NO_FILE_MODES_LIBRARY) {}

} // namespace OrvaneTest

#include "StopAtRename.h"

#include <fstream>

namespace OrvaneTest {

StopAtRename::StopAtRename(const std::string& folder, int count, const std::string& armed)
    : m_Armed(armed), m_Folder("ORVANE_STOP_RENAME_BELOW", ResolvedFolder(folder).c_str()),
      m_Count("ORVANE_STOP_RENAME_AT", std::to_string(count).c_str()),
      m_ArmedVariable("ORVANE_STOP_RENAME_ARMED", armed.c_str()), m_Library(ORVANE_STOP_AT_RENAME_LIBRARY) {}

bool StopAtRename::Arm() const {
    std::ofstream mark(m_Armed);
    return static_cast<bool>(mark << "armed\n");
}

} // namespace OrvaneTest

#include "Support/ProgramLog.h"

#include <wx/log.h>

namespace VantelGUIFramework::Support {

void WriteToolkitLogToStandardError() {
    delete wxLog::SetActiveTarget(new wxLogStderr);
}

} // namespace VantelGUIFramework::Support

#include "App/Export/PrintManager.h"

#include "Core/Config/VeloConfigPaths.h"

#include <unistd.h>

#include <wx/filename.h>

namespace VeloCore {

PrintManager& PrintManager::GetInstance() {
    static PrintManager manager;
    return manager;
}

bool PrintManager::HasPrintApplication() const {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetRootPath("FilmComposer");
    wxString folder;
    wxString target;
    if (!paths.ReadString("InstallDir", folder, false) || !paths.ReadString("Target", target, false))
        return false;
    wxFileName program(folder);
    program.SetFullName(target);
    return program.FileExists() && ::access(program.GetFullPath().utf8_str(), X_OK) == 0;
}

} // namespace VeloCore

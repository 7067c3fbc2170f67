#pragma once

#include <vector>

class wxClassInfo;

namespace Velo {

// The run-time class records of the window classes the program creates by name (the framework's
// frame, dialogs and controls). Their records live in a static library whose members are linked only
// when something refers to them: the application object asks for this list so that every one of them
// is in the program and creatable by name before the toolkit's entry runs.
const std::vector<const wxClassInfo*>& RegisteredWindowClasses();

} // namespace Velo

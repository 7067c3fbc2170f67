#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <vtkOutputWindow.h>

#include <ostream>

namespace Visualization::Core {

class ILogReceiver;

// A toolkit output window that hands every message text (errors, warnings, debug and plain texts) to
// the host's receiver: its own when one was set, else the receiver service
// (Visualization::CoreServices::ToolkitLogReceiver()); it drops the text without either. It never
// prompts the user.
class LogCallback : public vtkOutputWindow, public NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static LogCallback* New();
    vtkTypeMacro(LogCallback, vtkOutputWindow);
    // The class's revision line, as the toolkit's revision collection wrote it.
    void CollectRevisions(std::ostream& os) const;

    // A receiver of this window's own, in place of the service (not owned; it must outlive the window).
    void SetReceiver(ILogReceiver* receiver);
    // No lock: the receiver takes calls from any thread.
    void DisplayText(const char* text) override;

protected:
    LogCallback();
    ~LogCallback() override;

private:
    ILogReceiver* m_Receiver = nullptr;
};

} // namespace Visualization::Core

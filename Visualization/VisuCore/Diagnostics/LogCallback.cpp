#include "VisuCore/Diagnostics/LogCallback.h"

#include "VisuCore/Diagnostics/ILogReceiver.h"

#include <vtkObjectFactory.h>

namespace Visualization::Core {

vtkObjectFactoryNewMacro(LogCallback);

LogCallback::LogCallback() = default;

LogCallback::~LogCallback() = default;

void LogCallback::CollectRevisions(std::ostream& os) const {
    os << "LogCallback $Revision: 1.0 $\n";
}

void LogCallback::SetReceiver(ILogReceiver* receiver) {
    m_Receiver = receiver;
}

void LogCallback::DisplayText(const char* text) {
    if (m_Receiver && text) {
        m_Receiver->ReceiveText(text);
    }
}

} // namespace Visualization::Core

/*
 * Routes each toolkit message to exactly one receiver: the window's own if set, otherwise
 * whichever the service holds when the message arrives. Looking it up per message lets the
 * receiver change while the window stays installed.
 */
#include "VisuCore/Diagnostics/LogCallback.h"

#include "VisuCore/Application/VisuCoreServices.h"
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
    // Null is dropped here, so receivers get a real text.
    if (!text) {
        return;
    }
    if (m_Receiver) {
        m_Receiver->ReceiveText(text);
        return;
    }
    CoreServices::ToolkitLogReceiver().With([text](ILogReceiver& receiver) { receiver.ReceiveText(text); });
}

} // namespace Visualization::Core

/*
 * Routes a message to the handler held in one process-wide slot, with stderr as the fallback.
 */
#include "Win32/MessageBox.h"

#include <cstdio>

namespace Platform::Win32 {

MessageBoxHandler::~MessageBoxHandler() = default;

namespace Services {

Orvane::ServiceSlot<MessageBoxHandler>& MessageBoxes() {
    // Built on first use, so it is ready even for a caller running during static initialisation.
    static Orvane::ServiceSlot<MessageBoxHandler> slot;
    return slot;
}

} // namespace Services

void ShowMessageBox(const std::string& text, const std::string& caption) {
    const bool shown =
        Services::MessageBoxes().With([&](MessageBoxHandler& handler) { handler.Show(text, caption); });
    if (!shown)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

} // namespace Platform::Win32

#include "Windows/NativeEvents.h"

#include <glib.h>
#include <wx/app.h>

namespace VantelGUIFramework::Utils {
namespace {

gboolean DeliverQueuedEvents(gpointer) {
    // The application's base: the queue is the same in a program of the toolkit's base alone.
    if (wxAppConsole* app = wxAppConsole::GetInstance())
        app->ProcessPendingEvents();
    return G_SOURCE_REMOVE;
}

} // namespace

void DeliverQueuedEventsSoon() {
    // At the priority of the window system's own input, above its repaints (GTK's redraw and resize
    // run just below the high idle priority) and the toolkit's idle pass, which delivers the queue
    // otherwise. The main context takes sources from any thread.
    g_idle_add_full(G_PRIORITY_DEFAULT, DeliverQueuedEvents, nullptr, nullptr);
}

} // namespace VantelGUIFramework::Utils

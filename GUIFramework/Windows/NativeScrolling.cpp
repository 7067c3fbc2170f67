/*
 * Adjusts the scrollbars of the GTK widget behind a toolkit window; when that widget is missing or
 * not a scrolled window, nothing changes and the result is false.
 */
#include "Windows/NativeScrolling.h"

#include <gtk/gtk.h>

namespace VantelGUIFramework::Utils {

bool HideNativeScrollbars(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget))
        return false;
    // Never shown, and the area keeps its own size whatever the content's.
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_EXTERNAL, GTK_POLICY_EXTERNAL);
    return true;
}

bool KeepNativeScrollbarsShown(wxWindow& window) {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (widget == nullptr || !GTK_IS_SCROLLED_WINDOW(widget))
        return false;
    // Overlay bars fade while idle; without overlay they take their own space beside the content.
    // The scrollbar policy is left as it was.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(widget), FALSE);
    return true;
}

} // namespace VantelGUIFramework::Utils

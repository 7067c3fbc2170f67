/*
 * Passes window drags, system decorations and shape removal on to GTK. The drag and decoration
 * calls first look up the GtkWindow behind the toolkit window and do nothing when there is none. A
 * resize also needs the hit-test answer turned into a GDK edge, and an answer that is no edge or
 * corner starts no drag. No state is kept between calls.
 */
#include "Windows/NativeWindow.h"

#include <gtk/gtk.h>
#include <wx/region.h>

namespace VantelGUIFramework::Utils {
namespace {

GtkWindow* GtkWindowOf(wxTopLevelWindow& window) {
    GtkWidget* widget = static_cast<GtkWidget*>(window.GetHandle());
    return widget != nullptr && GTK_IS_WINDOW(widget) ? GTK_WINDOW(widget) : nullptr;
}

bool EdgeOf(Basics::FrameHit hit, GdkWindowEdge& edge) {
    using Basics::FrameHit;
    switch (hit) {
    case FrameHit::Left: edge = GDK_WINDOW_EDGE_WEST; return true;
    case FrameHit::Right: edge = GDK_WINDOW_EDGE_EAST; return true;
    case FrameHit::Top: edge = GDK_WINDOW_EDGE_NORTH; return true;
    case FrameHit::Bottom: edge = GDK_WINDOW_EDGE_SOUTH; return true;
    case FrameHit::TopLeft: edge = GDK_WINDOW_EDGE_NORTH_WEST; return true;
    case FrameHit::TopRight: edge = GDK_WINDOW_EDGE_NORTH_EAST; return true;
    case FrameHit::BottomLeft: edge = GDK_WINDOW_EDGE_SOUTH_WEST; return true;
    case FrameHit::BottomRight: edge = GDK_WINDOW_EDGE_SOUTH_EAST; return true;
    default: return false;
    }
}

} // namespace

// The time of the event being handled goes along, so that the window manager can match the drag to
// the press that started it.
void BeginMoveDrag(wxTopLevelWindow& window, const wxPoint& screenPoint, int button) {
    if (GtkWindow* gtkWindow = GtkWindowOf(window))
        gtk_window_begin_move_drag(gtkWindow, button, screenPoint.x, screenPoint.y, gtk_get_current_event_time());
}

void BeginResizeDrag(wxTopLevelWindow& window, Basics::FrameHit hit, const wxPoint& screenPoint, int button) {
    // Stays unset unless EdgeOf answers true, so it may be read only after that test.
    GdkWindowEdge edge;
    GtkWindow* gtkWindow = GtkWindowOf(window);
    if (gtkWindow != nullptr && EdgeOf(hit, edge))
        gtk_window_begin_resize_drag(gtkWindow, edge, button, screenPoint.x, screenPoint.y,
                                     gtk_get_current_event_time());
}

void ClearShape(wxTopLevelWindow& window) {
    // The toolkit accepts SetShape only for windows created with wxFRAME_SHAPED.
    if (window.HasFlag(wxFRAME_SHAPED))
        window.SetShape(wxRegion());
    // The frame widget and the inner drawing widget can each carry a shape. A widget that is not
    // realized has no GDK window yet and is passed over.
    GtkWidget* widgets[] = {static_cast<GtkWidget*>(window.GetHandle()), window.m_wxwindow};
    for (GtkWidget* widget : widgets) {
        GdkWindow* gdkWindow = widget != nullptr ? gtk_widget_get_window(widget) : nullptr;
        if (gdkWindow != nullptr) {
            // A null region removes the shape. The input shape goes as well, or clicks outside the
            // old outline would still miss the window.
            gdk_window_shape_combine_region(gdkWindow, nullptr, 0, 0);
            gdk_window_input_shape_combine_region(gdkWindow, nullptr, 0, 0);
        }
    }
}

void SetDecorated(wxTopLevelWindow& window, bool decorated) {
    if (GtkWindow* gtkWindow = GtkWindowOf(window))
        gtk_window_set_decorated(gtkWindow, decorated ? TRUE : FALSE);
}

} // namespace VantelGUIFramework::Utils

/*
 * Takes over the drawing of a GTK widget: a handler on its "draw" signal lets the callback paint a
 * bitmap of the client size, then copies it through a Cairo context onto the control. The TRUE it
 * returns ends the signal, so the widget's own drawing does not follow. Constructor and destructor
 * both ask the control for its widget, to connect and to disconnect.
 */
#include "Controls/NativeDrawHook.h"

#include <gtk/gtk.h>
#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

namespace VantelGUIFramework::Utils {

NativeDrawHook::NativeDrawHook(wxWindow& control, std::function<void(wxDC&)> render)
    : m_Control(control), m_Render(std::move(render)) {
    auto* widget = static_cast<GtkWidget*>(m_Control.GetHandle());
    if (widget != nullptr)
        // Connected before the widget's own handler, which runs only when this one lets it.
        m_Handler = g_signal_connect(widget, "draw", G_CALLBACK(&NativeDrawHook::OnDraw), this);
}

NativeDrawHook::~NativeDrawHook() {
    auto* widget = static_cast<GtkWidget*>(m_Control.GetHandle());
    if (widget != nullptr && m_Handler != 0)
        g_signal_handler_disconnect(widget, m_Handler);
}

int NativeDrawHook::OnDraw(void*, void* cairo, void* self) {
    auto* hook = static_cast<NativeDrawHook*>(self);
    const wxSize client = hook->m_Control.GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return TRUE;
    wxBitmap buffer(client.x, client.y, -1);
    {
        wxMemoryDC memory(buffer);
        hook->m_Render(memory);
        memory.SelectObject(wxNullBitmap);
    }
    wxGraphicsContext* context =
        wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(static_cast<cairo_t*>(cairo));
    if (context == nullptr)
        return TRUE;
    // The wxGCDC takes ownership of the context and deletes it, so nothing is freed here.
    wxGCDC dc(context);
    dc.DrawBitmap(buffer, 0, 0, false);
    // The native drawing is left out.
    return TRUE;
}

} // namespace VantelGUIFramework::Utils

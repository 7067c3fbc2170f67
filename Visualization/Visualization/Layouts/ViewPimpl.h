#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/WindowMessageHandler.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

class View;
class VisuLayout;

// The private part of a rendering view: its node in the one process-wide tree of lazy updates and the
// handler of the messages posted to its window. A change anywhere below a view only marks it; the first
// mark posts one deferred-update message to a registered view window, and that message runs the pending
// data updates of all views, then all their renders, so that every render sees final data. GUI thread
// only; the volume-charged message is posted from the charger's thread and arrives here on the GUI
// thread.
class ViewPimpl : public VisuUtils::Updatable, public VisuUtils::WindowMessageHandler {
public:
    // Registers the view under its window (a window already registered keeps its first view), hangs it
    // below the root and takes its window's messages.
    ViewPimpl(const VisuViewInfo& info, VisuLayout* layout);
    // Leaves the registry; an outstanding deferred-update message on this window is posted again to the
    // registered view with the smallest window handle, so that it is not lost with the window.
    ~ViewPimpl() override;

    View* GetOwner() const;
    void SetOwner(View* owner);
    VisuViewInfo GetViewInfo() const;
    VisuLayout* GetLayout() const;
    VisuUtils::WindowHandle GetWindow() const;

    // A charged volume is ready for the view (the volume-charged message named it).
    virtual void OnVolumeReady();

    // Deferred update: updates, then renders, of every view while any is pending. Volume charged: the
    // private part named in wParam, when it is a live view, then the same pending updates and renders.
    // Other messages are not taken.
    bool HandleWindowMessage(const VisuUtils::WindowMessage& message) override;

    // The top of the tree of every view, and the window a deferred-update message is on its way to (null
    // when none is outstanding).
    static VisuUtils::Updatable& GetUpdatableRoot();
    static VisuUtils::WindowHandle GetPostedWindow();
    // Whether the private part is a live registered view.
    static bool IsRegistered(const ViewPimpl* pimpl);

private:
    void OnUpdateRequested();

    View* m_Owner = nullptr;
    VisuViewInfo m_Info;
    VisuLayout* m_Layout;
    VisuUtils::WindowHandle m_Window;
};

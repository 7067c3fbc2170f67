#pragma once

#include "App/Gallery/Thumbnail.h"

#include <memory>

#include <wx/event.h>

namespace Gallery::Core {

wxDECLARE_EVENT(EVT_LOADER_STARTED, wxEvent);
wxDECLARE_EVENT(EVT_LOADER_FINISHED, wxEvent);
wxDECLARE_EVENT(EVT_LOADER_PROGRESS, wxEvent);

// What a loader reports of one thumbnail: it started, progressed (a fraction) or finished. Clones
// share the thumbnail.
class LoaderEvent : public wxEvent {
public:
    LoaderEvent() : wxEvent(0, wxEVT_NULL) {}
    LoaderEvent(wxEventType type, std::shared_ptr<Thumbnail> thumbnail, double progress = 0.0)
        : wxEvent(0, type), m_Thumbnail(std::move(thumbnail)), m_Progress(progress) {}
    wxEvent* Clone() const override { return new LoaderEvent(*this); }

    void SetThumbnail(const std::shared_ptr<Thumbnail>& thumbnail) { m_Thumbnail = thumbnail; }
    std::shared_ptr<Thumbnail> GetThumbnail() const { return m_Thumbnail; }
    void SetProgress(double progress) { m_Progress = progress; }
    double GetProgress() const { return m_Progress; }

private:
    std::shared_ptr<Thumbnail> m_Thumbnail;
    double m_Progress = 0.0;
    wxDECLARE_DYNAMIC_CLASS(LoaderEvent);
};

// The receiver of the loaders' reports, on the GUI thread, in the order each loader sent them.
// Reports that arrive while it is being destroyed are dropped.
class LoaderNotificationHandler : public wxEvtHandler {
public:
    LoaderNotificationHandler();
    ~LoaderNotificationHandler() override;

    virtual void OnLoadingStarted(std::shared_ptr<Thumbnail> thumbnail) = 0;
    virtual void OnLoadingProgress(std::shared_ptr<Thumbnail> thumbnail, double progress) = 0;
    virtual void OnLoadingFinished(std::shared_ptr<Thumbnail> thumbnail) = 0;

    // Any thread: delivers the event on the GUI thread, after the events posted before it.
    void Post(const LoaderEvent& event);

protected:
    // A derived handler sets this first in its own destructor, so no report reaches its half-gone parts.
    void SetBeingDestroyed() { m_BeingDestroyed = true; }

private:
    void Dispatch(const LoaderEvent& event);
    bool m_BeingDestroyed = false;
};

} // namespace Gallery::Core

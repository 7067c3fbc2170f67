#include "App/Gallery/Loader.h"

#include "App/Gallery/DCMHelper.h"
#include "App/Gallery/LoaderEvent.h"
#include "App/Gallery/OverlaysHelper.h"

#include <wx/filename.h>
#include <wx/log.h>

namespace Gallery::Core {

bool Loader::Load(const std::shared_ptr<Thumbnail>& thumbnail) {
    bool ok = !IsAborted();
    if (ok)
        NotifyStarted(thumbnail);
    ok = ok && !IsAborted() && DoLoad(thumbnail);
    ok = ok && !IsAborted();
    if (ok)
        NotifyFinished(thumbnail);
    return ok;
}

void Loader::NotifyStarted(const std::shared_ptr<Thumbnail>& thumbnail) {
    if (m_Handler != nullptr)
        m_Handler->Post(LoaderEvent(EVT_LOADER_STARTED, thumbnail));
}

void Loader::NotifyFinished(const std::shared_ptr<Thumbnail>& thumbnail) {
    if (m_Handler != nullptr)
        m_Handler->Post(LoaderEvent(EVT_LOADER_FINISHED, thumbnail));
}

void Loader::NotifyProgress(const std::shared_ptr<Thumbnail>& thumbnail, double fraction) {
    if (m_Handler != nullptr)
        m_Handler->Post(LoaderEvent(EVT_LOADER_PROGRESS, thumbnail, fraction));
}

bool LoaderSTD::DoLoad(const std::shared_ptr<Thumbnail>& thumbnail) {
    if (!thumbnail)
        return false;
    NotifyProgress(thumbnail, 0.0);
    if (IsAborted())
        return false;
    auto image = std::make_shared<wxImage>();
    {
        wxLogNull quiet; // a file the handlers refuse is a failed load, not a message box
        if (!image->LoadFile(wxString(thumbnail->GetPath().c_str(), wxConvUTF8), wxBITMAP_TYPE_ANY) || !image->IsOk())
            return false;
    }
    Reduce(thumbnail->GetWidth(), thumbnail->GetHeight(), 1).Process(image);
    NotifyProgress(thumbnail, 1.0);
    thumbnail->AddFrame(image);
    return true;
}

bool LoaderDCM::DoLoad(const std::shared_ptr<Thumbnail>& thumbnail) {
    if (IsAborted() || !thumbnail)
        return false;
    NotifyProgress(thumbnail, 0.0);
    Reduce reduce(thumbnail->GetWidth(), thumbnail->GetHeight(), 1);
    DCMHelper helper(thumbnail->GetPath());
    thumbnail->SetDicomInfo(helper.GetDicomInfo());
    if (IsAborted())
        return false;
    thumbnail->SetOverlays(OverlaysHelper(thumbnail->GetOverlayPath()).GetOverlays());
    if (IsAborted())
        return false;
    const int count = helper.GetDicomInfo().frameCount;
    for (int i = 0; i < count; ++i) {
        if (IsAborted())
            return false;
        std::shared_ptr<wxImage> frame;
        if (!helper.GetFrame(i, frame, &reduce))
            return false;
        if (IsAborted())
            return false;
        thumbnail->AddFrame(frame);
        NotifyProgress(thumbnail, static_cast<double>(i + 1) / count);
    }
    return true;
}

std::shared_ptr<Loader> CreateLoader(FileKind kind) {
    if (kind == 0)
        return std::make_shared<LoaderSTD>();
    if (kind == 1)
        return std::make_shared<LoaderDCM>();
    return nullptr;
}

} // namespace Gallery::Core

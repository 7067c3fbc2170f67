#include "App/Gallery/Loader.h"

#include "App/Gallery/DCMHelper.h"
#include "App/Gallery/LoaderEvent.h"
#include "App/Gallery/OverlaysHelper.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <fstream>
#include <iterator>

namespace Gallery::Core {
namespace {

// The file's picture through the first image handler that takes it, as the toolkit's own search does,
// but with the handlers silent and without the toolkit's log: a file they refuse is a failed load, not
// a message box, and the log's state of a thread is never made on a loading thread (the toolkit makes
// it on first use without a lock the thread sanitizer sees).
bool ReadPicture(const std::string& path, wxImage& image) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty())
        return false;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    image.SetLoadFlags(image.GetLoadFlags() & ~wxImage::Load_Verbose);
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext()) {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        if (handler->CanRead(stream) && image.LoadFile(stream, handler->GetType()))
            return image.IsOk();
    }
    return false;
}

} // namespace

bool Loader::Load(const std::shared_ptr<Thumbnail>& thumbnail) {
    if (IsAborted())
        return false;
    NotifyStarted(thumbnail);
    const bool loaded = !IsAborted() && DoLoad(thumbnail);
    if (IsAborted())
        return false;
    // A load that failed ends as well, its thumbnail marked so: its row says it cannot be shown, where
    // it had read "Loading..." for good.
    if (!loaded && thumbnail)
        thumbnail->SetFailed();
    NotifyFinished(thumbnail);
    return loaded;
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
    if (!ReadPicture(thumbnail->GetPath(), *image))
        return false;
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

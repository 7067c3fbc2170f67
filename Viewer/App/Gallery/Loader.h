#pragma once

#include "App/Gallery/Thumbnail.h"

#include <memory>

namespace Gallery::Core {

class LoaderNotificationHandler;

// Asked by a loader between its stages whether to give up (its file cancelled, its thread stopping);
// a paused thread waits in it.
class ILoaderAborter {
public:
    virtual bool MustAbort() = 0;
    virtual ~ILoaderAborter() = default;
};

// Fills one thumbnail on a loading thread and reports started, progress and finished to the handler; a
// load that fails (not one given up) is reported finished too, its thumbnail marked failed. Without an
// aborter it counts as aborted; without a handler it reports nothing.
class Loader {
public:
    virtual ~Loader() = default;
    virtual bool DoLoad(const std::shared_ptr<Thumbnail>& thumbnail) = 0;

    void SetAborter(ILoaderAborter* aborter) { m_Aborter = aborter; }
    void SetHandler(LoaderNotificationHandler* handler) { m_Handler = handler; }
    bool IsAborted() const { return m_Aborter == nullptr || m_Aborter->MustAbort(); }
    bool Load(const std::shared_ptr<Thumbnail>& thumbnail);

protected:
    void NotifyStarted(const std::shared_ptr<Thumbnail>& thumbnail);
    void NotifyFinished(const std::shared_ptr<Thumbnail>& thumbnail);
    void NotifyProgress(const std::shared_ptr<Thumbnail>& thumbnail, double fraction);

private:
    ILoaderAborter* m_Aborter = nullptr;
    LoaderNotificationHandler* m_Handler = nullptr;
};

// Standard image files through the toolkit's image handlers.
class LoaderSTD : public Loader {
public:
    bool DoLoad(const std::shared_ptr<Thumbnail>& thumbnail) override;
};

// DICOM files: the information, the overlays of the side file, then each frame in order; a cancelled
// or failed load keeps the frames added before it.
class LoaderDCM : public Loader {
public:
    bool DoLoad(const std::shared_ptr<Thumbnail>& thumbnail) override;
};

// A loader for kind 0 or 1; none for any other kind.
std::shared_ptr<Loader> CreateLoader(FileKind kind);

} // namespace Gallery::Core

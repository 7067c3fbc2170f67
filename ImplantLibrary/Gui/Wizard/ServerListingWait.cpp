#include "Wizard/ServerListingWait.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/progdlg.h>

namespace ImplantLibrary {

namespace ServerListingWait {

namespace {

// What the worker hands back, and the stop it is asked for.
struct Request {
    std::mutex lock;
    std::condition_variable ended;
    bool done = false;
    bool listed = false;
    InterfaceManager::Libraries libraries;
    TransferFailure failure;
    std::atomic<bool> stop{false};

    // Whether the worker ended within the time.
    bool WaitFor(std::chrono::milliseconds time) {
        std::unique_lock<std::mutex> guard(lock);
        return ended.wait_for(guard, time, [this] { return done; });
    }
};

// An answer within this time shows no dialog; the dialog's look at the worker and its events between.
constexpr std::chrono::milliseconds QuietWait(300);
constexpr std::chrono::milliseconds Look(50);

} // namespace

wxString Title() {
    return wxGetTranslation("Implant library update server");
}

bool Fetch(InterfaceManager& manager, wxWindow* parent, InterfaceManager::Libraries& libraries,
           TransferFailure& failure) {
    libraries.clear();
    failure = TransferFailure();
    const std::string server = manager.GetUpdateServer();
    if (server.empty()) {
        failure.kind = TransferFailure::Kind::NoServer;
        return false;
    }
    Request request;
    std::thread worker([&manager, &request] {
        InterfaceManager::Libraries found;
        TransferFailure why;
        const bool listed =
            manager.GetServerLibraries(found, &why, [&request] { return request.stop.load(); });
        {
            const std::lock_guard<std::mutex> guard(request.lock);
            request.listed = listed;
            request.libraries = std::move(found);
            request.failure = why;
            request.done = true;
        }
        request.ended.notify_all();
    });
    if (!request.WaitFor(QuietWait)) {
        wxLogMessage("Waiting for the implant library update server %s", wxString::FromUTF8(server));
        wxWindow* over =
            parent != nullptr ? parent : (wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr);
        wxProgressDialog dialog(
            Title(),
            wxString::Format(
                wxGetTranslation("Asking the implant library update server %s for its libraries..."),
                wxString::FromUTF8(server)),
            100, over, wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
        // Each look lets the toolkit draw and take the dialog's clicks; a cancelled dialog stays until
        // the transfer has given up.
        while (!request.WaitFor(Look)) {
            if (!dialog.Pulse()) {
                request.stop = true;
            }
        }
    }
    worker.join();
    libraries = std::move(request.libraries);
    failure = request.failure;
    if (request.stop && !request.listed) {
        failure.kind = TransferFailure::Kind::Stopped;
        failure.server = server;
    }
    return request.listed;
}

} // namespace ServerListingWait

} // namespace ImplantLibrary

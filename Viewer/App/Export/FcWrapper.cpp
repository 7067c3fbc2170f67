/*
 * Prints a canvas's layout without starting another program. The images are built in memory, the
 * pages are built from the same layout, and the view keyword in each page slot is swapped for the
 * UID of its image before both lists go to the installed printer. The image list only points into
 * the records, so these have to stay filled until the printer returns.
 */
#include "App/Export/FcWrapper.h"
#include "App/Export/SnapshotManager.h"

#include "App/Views/IVeloCanvas3D.h"

#include "Core/Application/AppManager.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include <wx/intl.h>

namespace VeloCore {

namespace Services {
// A function-local static is made at the first call, so the slot exists whatever the order in
// which other statics are set up.
Orvane::ServiceSlot<IFilmComposerPrinter>& FilmComposerPrinter() {
    static Orvane::ServiceSlot<IFilmComposerPrinter> slot;
    return slot;
}
} // namespace Services

bool FcWrapper::PrintImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D& canvas,
                            bool pagePair) {
    TypeToImageMap types;
    VisuImageCollection collection;
    std::vector<PrintImageRecord> records;
    std::vector<PrintImage> images;
    std::string failure;
    CollectPrintImages(images, volumeName, label, canvas, types, collection, records, &failure);
    if (!failure.empty()) {
        // A page without the images the layout shows is no print of it.
        ReleasePrintImages(records);
        SnapshotManager::ShowNotDone(wxString::FromUTF8(failure), wxGetTranslation("The print could not be made."),
                                     wxGetTranslation("Print"));
        return false;
    }
    std::vector<PrintPage> pages = BuildPrintPages(ReadPrintLayout(canvas), pagePair);
    // Slots without their image print empty.
    BindDicomDataAndPagesTemplates(pages, types);
    // The result tells that there was something to print; it is the same when no printer is
    // installed.
    const bool printing = !images.empty() && !pages.empty();
    if (printing)
        if (auto printer = Services::FilmComposerPrinter().Acquire())
            printer->PrintImages(images, pages);
    ReleasePrintImages(records);
    return printing;
}

void FcWrapper::CollectPrintImages(std::vector<PrintImage>& images, const wxString& volumeName,
                                   const wxString& label, IVeloCanvas3D& canvas, TypeToImageMap& types,
                                   VisuImageCollection& collection, std::vector<PrintImageRecord>& records,
                                   std::string* failure) {
    // Both are emptied before the canvas is asked, so a canvas that gives no layout images leaves
    // no images or types of an earlier call.
    images.clear();
    types.clear();
    if (!canvas.GetLayoutImages(collection, 0))
        return;
    double x = -1.0, y = -1.0, z = -1.0;
    canvas.GetVoxelSpacing(x, y, z);
    ImageCollectionBuilder builder(false);
    builder.SetFirstRowOnTop(true);
    // A cross-section printed with the cheek where its view shows it, its stored side naming the
    // quadrant whose sides the print letters B and L.
    builder.SetCrossSectionsAsShown(true);
    // The layout mode gives 3D images the 3D view type the layout shows them in.
    records = builder.BuildDicomsAndOverlays(volumeName, label, collection, canvas.GetLayoutModeCode(),
                                             canvas.GetAngularSlicingFlag(), x, y, z);
    if (failure != nullptr)
        *failure = builder.GetWriteFailure();
    for (const PrintImageRecord& record : records) {
        // A record without a data set gives neither image nor type, so a slot of its view type can
        // stay unbound.
        if (!record.dataSet)
            continue;
        images.push_back({record.uid, record.dataSet.get(), record.entry.overlay.GetText()});
        // A later record of the same type replaces the UID: with two of one type, 1.2.3 and then
        // 1.2.4, the slots get 1.2.4, though both stay in `images`.
        types[std::string(ViewTypeToString(record.entry.viewType).utf8_str())] = record.uid;
    }
}

// To be run once per set of pages: afterwards the slots hold UIDs, which a second run would not
// find among the keywords and would clear.
bool FcWrapper::BindDicomDataAndPagesTemplates(std::vector<PrintPage>& pages, const TypeToImageMap& types) {
    bool all = true;
    for (PrintPage& page : pages)
        for (PageFrame& frame : page.frames) {
            const auto found = types.find(frame.view);
            if (found != types.end()) {
                frame.view = found->second;
                continue;
            }
            AppManager::GetInstance().Log(
                3, "FcWrapper::BindDicomDataAndPagesTemplates: Could not find the image with the following type: %s",
                frame.view.c_str());
            frame.view.clear();
            all = false;
        }
    return all;
}

// The records themselves stay in the list, but pointers that CollectPrintImages took from them
// must not be used after this.
void FcWrapper::ReleasePrintImages(std::vector<PrintImageRecord>& records) {
    for (PrintImageRecord& record : records) {
        record.dataSet.reset();
        record.companion.reset();
    }
}

} // namespace VeloCore

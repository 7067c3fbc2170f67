#pragma once

#include "App/Export/PrintPages.h"

#include "Services/ServiceSlot.h"

#include <string>
#include <vector>

namespace VeloCore {

namespace Dicom {
class VolumeDataSet;
}

// An image an in-process print hands the film composer: the UID its page slots name, its DICOM data
// set (not owned, alive for the call) and its overlay side-file text.
struct PrintImage {
    std::string uid;
    const Dicom::VolumeDataSet* dataSet = nullptr;
    std::string overlay;
};

// The film composer's print entry: shows the system's print dialog and prints the pages with the
// images bound to their slots. GUI thread; returns when the (modal) print is over.
class IFilmComposerPrinter {
public:
    virtual void PrintImages(const std::vector<PrintImage>& images, const std::vector<PrintPage>& pages) = 0;

protected:
    ~IFilmComposerPrinter() = default;
};

namespace Services {
// The film composer's printer that the program's main installs; none installed: nothing is printed.
Orvane::ServiceSlot<IFilmComposerPrinter>& FilmComposerPrinter();
} // namespace Services

} // namespace VeloCore

#pragma once

#include <vector>

#include "App/Export/IFilmComposerPrinter.h"

namespace FcLib {

// The viewer's in-process printer: the images of a view and its pages handed to the print entry
// (PrintLayouts), each image the patient data set of its DICOM data set. The program's main installs
// it into the viewer's film composer printer slot. GUI thread; returns when the job has ended.
class FilmComposerPrinter : public VeloCore::IFilmComposerPrinter {
public:
    void PrintImages(const std::vector<VeloCore::PrintImage>& images,
                     const std::vector<VeloCore::PrintPage>& pages) override;
    virtual ~FilmComposerPrinter() = default;
};

} // namespace FcLib

#pragma once

#include "App/Export/IFilmComposerPrinter.h"
#include "App/Export/PrintPages.h"

#include "Core/Images/ImageCollectionBuilder.h"

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

class IVeloCanvas3D;

namespace VeloCore {

// Prints a view inside the viewer when no print application is installed: the images of the canvas's
// layout as DICOM data sets in memory, the pages of the layout, each page slot bound to the image of
// its view type, handed to the film composer's printer. Nothing is written to disk. GUI thread.
class FcWrapper {
public:
    // View type keyword to the UID of the last image of that type.
    using TypeToImageMap = std::map<std::string, std::string>;

    // True when there were images and pages to print. Images that could not be made are told in a box
    // captioned "Print", with why, and nothing is printed.
    static bool PrintImages(const wxString& volumeName, const wxString& label, IVeloCanvas3D& canvas, bool pagePair);
    // The images of the canvas's layout (nothing when it gives none), with the records they point into;
    // why images could not be made (a file of the volume that cannot be read) in `failure` when given.
    static void CollectPrintImages(std::vector<PrintImage>& images, const wxString& volumeName, const wxString& label,
                                   IVeloCanvas3D& canvas, TypeToImageMap& types, VisuImageCollection& collection,
                                   std::vector<PrintImageRecord>& records, std::string* failure = nullptr);
    // Each slot's view keyword replaced by its image's UID; a slot without image is logged and left
    // empty. True when every slot found its image.
    static bool BindDicomDataAndPagesTemplates(std::vector<PrintPage>& pages, const TypeToImageMap& types);
    static void ReleasePrintImages(std::vector<PrintImageRecord>& records);
};

} // namespace VeloCore

// The screenshot of the canvas's layout or of one of its views, written whole through a temporary file,
// and the DICOM files of the layout's rendered images.
#include "App/Views/VeloCanvas3D.h"

#include "Core/Images/ImageCollectionBuilder.h"

#include "App/Views/ICanvasLibrary.h"

#include "Core/Vocabulary/VisuConversions.h"

#include "Image/NxImage.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Win32/FileReplace.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <memory>

bool VeloCanvas3D::CreateScreenShot(const wxString& path, int width, int height, int viewType) {
    if (!HasLayout() || width <= 0 || height <= 0)
        return false;
    auto captured = std::make_shared<NxImage>();
    int answer = 7;
    if (viewType == 0) {
        answer = Library().CaptureLayoutImage(GetLayoutKey(), *captured);
    } else {
        VisuImageContainer container;
        container.SetImage(captured);
        answer = Library().CaptureViewImage(GetLayoutKey(), container, ViewTypeToPipelineType(viewType));
    }
    if (answer != 0 || captured->width <= 0 || captured->height <= 0)
        return false;
    wxImage image(captured->width, captured->height);
    for (int y = 0; y < captured->height; ++y)
        for (int x = 0; x < captured->width; ++x)
            image.SetRGB(x, y, captured->GetPlane(0)[y * captured->GetPitch() + x],
                         captured->GetPlane(1)[y * captured->GetPitch() + x],
                         captured->GetPlane(2)[y * captured->GetPitch() + x]);
    const wxString extension = wxFileName(path).GetExt().Lower();
    const wxBitmapType type = extension == "png"                          ? wxBITMAP_TYPE_PNG
                              : extension == "tif" || extension == "tiff" ? wxBITMAP_TYPE_TIFF
                              : extension == "bmp"                        ? wxBITMAP_TYPE_BMP
                                                                          : wxBITMAP_TYPE_JPEG;
    if (wxImage::FindHandler(type) == nullptr)
        wxImage::AddHandler(type == wxBITMAP_TYPE_PNG    ? static_cast<wxImageHandler*>(new wxPNGHandler)
                            : type == wxBITMAP_TYPE_TIFF ? static_cast<wxImageHandler*>(new wxTIFFHandler)
                            : type == wxBITMAP_TYPE_BMP  ? static_cast<wxImageHandler*>(new wxBMPHandler)
                                                         : static_cast<wxImageHandler*>(new wxJPEGHandler));
    wxMemoryOutputStream bytes;
    if (!image.SaveFile(bytes, type))
        return false;
    std::string data(bytes.GetSize(), '\0');
    bytes.CopyTo(data.data(), data.size());
    return Platform::Win32::ReplaceFileContents(std::string(path.utf8_str()), data);
}

VeloCore::PrintImageMap VeloCanvas3D::BuildImageFiles(const wxString& name, const wxString& description,
                                                      const std::string& folder, const VisuImageCollection& images,
                                                      VeloCore::ImageCollectionBuilder& builder) const {
    double x = 0, y = 0, z = 0;
    GetVoxelSpacing(x, y, z);
    return builder.WriteImageFiles(name, description, folder, images, GetAngularSlicingFlag(), x, y, z);
}

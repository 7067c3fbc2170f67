/*
 * Carries up to three images, each as a file name paired with an XML overlay, in one
 * reference-counted payload. A holder with a ClientDataPtr gets back to this type through As,
 * which tests the real class and not the kind name.
 */
#pragma once

#include "DataSources/ClientData.h"
#include "FileUtils/XmlStream.h"

#include <wx/filename.h>

namespace IOWrapper {

// An x-ray cross section: the slice image with its overlay document and up to two localizer images
// with theirs.
class DataCrossSectionXray3D : public ClientData {
public:
    DataCrossSectionXray3D() : ClientData("cross section Xray 3D") {}

    wxFileName GetImageFileName() const { return m_ImageFile; }
    Portability::XmlStream GetImageOverlay() const { return m_ImageOverlay; }
    wxFileName GetLocalizer1FileName() const { return m_Localizer1File; }
    Portability::XmlStream GetLocalizer1Overlay() const { return m_Localizer1Overlay; }
    wxFileName GetLocalizer2FileName() const { return m_Localizer2File; }
    Portability::XmlStream GetLocalizer2Overlay() const { return m_Localizer2Overlay; }

    // File and overlay are stored independently: setting a new image leaves the previous overlay
    // in place until SetImageOverlay is called too. The same holds for both localizer pairs.
    void SetImageFileName(const wxFileName& file) { m_ImageFile = file; }
    void SetImageOverlay(const Portability::XmlStream& overlay) { m_ImageOverlay = overlay; }
    void SetLocalizer1FileName(const wxFileName& file) { m_Localizer1File = file; }
    void SetLocalizer1Overlay(const Portability::XmlStream& overlay) { m_Localizer1Overlay = overlay; }
    void SetLocalizer2FileName(const wxFileName& file) { m_Localizer2File = file; }
    void SetLocalizer2Overlay(const Portability::XmlStream& overlay) { m_Localizer2Overlay = overlay; }

private:
    wxFileName m_ImageFile;
    Portability::XmlStream m_ImageOverlay;
    // A localizer that was never set keeps an empty file name, for which wxFileName::IsOk is
    // false.
    wxFileName m_Localizer1File;
    Portability::XmlStream m_Localizer1Overlay;
    wxFileName m_Localizer2File;
    Portability::XmlStream m_Localizer2Overlay;
};

} // namespace IOWrapper

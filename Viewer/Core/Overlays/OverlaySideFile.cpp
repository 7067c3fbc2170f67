/*
 * Turns per-frame contents into the text of a side file and puts such a text into a temporary
 * file. The DICOM variant gets the frame names and the reference from the image file and passes
 * them to WriteOverlayDocument, which lets an OverlaysXmlCreator collect the frames and save them.
 * Output parameters are set only once all steps have succeeded.
 */
#include "Core/Overlays/OverlaySideFile.h"

#include "Core/Config/NumberForms.h"
#include "Core/Images/DCMReaderGeneric.h"
#include "Core/Images/TemporaryFolders.h"
#include "Core/Overlays/OverlaysXmlCreator.h"

#include "DataSources/XmlTextFunctions.h"
#include "Win32/FileReplace.h"

#include <wx/mstream.h>

#include <cstdio>

namespace VeloCore {

bool WriteOverlayDocument(const std::string& reference, const std::vector<std::string>& uids,
                          const std::vector<std::string>& overlays, const std::vector<std::string>& visualizations,
                          const std::vector<std::string>& processings, Portability::XmlStream& text,
                          const std::string& replaced) {
    const std::size_t n = uids.size();
    // The lists are read with one common index below, so their lengths must agree before the loop
    // starts.
    if (n == 0 || overlays.size() != n || visualizations.size() != n || processings.size() != n)
        return false;
    OverlaysXmlCreator document(reference);
    document.KeepAccessLogOf(replaced);
    bool added = true;
    for (std::size_t i = 0; i < n; ++i)
        added = document.AddFrame(uids[i], overlays[i], visualizations[i], processings[i]) && added;
    // Until now the frames are only collected; the creator builds the three lists from them in
    // OnBeforeSave.
    wxMemoryOutputStream stream;
    if (!added || !document.SaveToStream(stream))
        return false;
    // The buffer gets its full length first because CopyTo writes into existing memory; an empty
    // string has no first byte to hand over.
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    text = Portability::XmlStream(bytes);
    return true;
}

bool WriteOverlayDocumentForDicom(const std::string& dicomPath, Portability::XmlStream& text,
                                  const std::vector<std::string>& overlays,
                                  const std::vector<std::string>& visualizations,
                                  const std::vector<std::string>& processings, const std::string& replaced) {
    std::string reference;
    const std::vector<std::string> uids = GetFrameNames(dicomPath, reference);
    return WriteOverlayDocument(reference, uids, overlays, visualizations, processings, text, replaced);
}

std::string MakeWindowDocument(double width, double centre) {
    pugi::xml_document document;
    Vantel::EnsureDeclaration(document, true);
    pugi::xml_node window = document.append_child("voilut");
    window.append_attribute("windowWidth") = FormatNumber(width).utf8_string().c_str();
    window.append_attribute("windowCenter") = FormatNumber(centre).utf8_string().c_str();
    return Vantel::DocumentToText(document);
}

bool WriteOverlayTempFile(const Portability::XmlStream& text, const std::string& folder, std::string& fileName) {
    // An empty path means that no file was made, so there is nothing to remove.
    const std::string path = TemporaryFolders::NewFile(folder, "", ".xml");
    if (path.empty())
        return false;
    if (!Platform::Win32::ReplaceFileContents(path, text.GetText())) {
        // The file already exists when its writing fails, so it is removed here and the caller
        // gets no name for it.
        std::remove(path.c_str());
        return false;
    }
    fileName = path;
    return true;
}

} // namespace VeloCore

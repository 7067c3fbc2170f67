#pragma once

#include "FileUtils/XmlStream.h"

#include <string>
#include <vector>

// The overlay side file that goes with every DICOM image the viewer stores, prints or hands on: its
// writing from per-frame contents, the window document of a frame's processing, and its temporary
// file. GUI thread.
namespace VeloCore {

// The side file of the frames named by the uids, with one overlay, visualization and processing
// content per frame, as UTF-8 text. False, nothing written, when there is no uid or a content list
// has another length. Written in place of an earlier side file (its text `replaced`), it keeps that
// file's access log: its creation is the first store's, whatever stores followed.
bool WriteOverlayDocument(const std::string& reference, const std::vector<std::string>& uids,
                          const std::vector<std::string>& overlays, const std::vector<std::string>& visualizations,
                          const std::vector<std::string>& processings, Portability::XmlStream& text,
                          const std::string& replaced = std::string());
// The side file of a DICOM image file: its Series Instance UID as the reference and its frames' names;
// false for a file that yields no frame.
bool WriteOverlayDocumentForDicom(const std::string& dicomPath, Portability::XmlStream& text,
                                  const std::vector<std::string>& overlays,
                                  const std::vector<std::string>& visualizations,
                                  const std::vector<std::string>& processings,
                                  const std::string& replaced = std::string());
// The processing content of a frame: root "voilut" with windowWidth and windowCenter written "%g" in
// the C locale.
std::string MakeWindowDocument(double width, double centre);
// The text in a new file made exclusively in the folder (a name nobody can foresee); false, no file
// left, when it cannot be written. The viewer never deletes these files: whoever they are handed to
// may.
bool WriteOverlayTempFile(const Portability::XmlStream& text, const std::string& folder, std::string& fileName);

} // namespace VeloCore

/*
 * Answers questions about a stored side file by running fixed XPath queries over one parsed
 * document. Load reads the file's bytes and passes them to LoadText, which replaces the document
 * that the getters share. A getter binds the uid to its query and returns the text found. After a
 * failed load the getters return empty texts and GetWindow answers false.
 */
#include "Core/Overlays/OverlayReader.h"

#include "Win32/FileReplace.h"

#include <charconv>
#include <cmath>

namespace VeloCore {

namespace {

// The frame is the query's variable: a uid holding a quote or a bracket selects nothing.
const char* const OverlayQuery = "//overlays/overlay[@uid=$uid]";
const char* const VisualizationQuery = "//visualizations/visualization[@uid=$uid]";
const char* const ProcessingQuery = "//processings/processing[@uid=$uid]";
const char* const WindowQuery = "//processings/processing[@uid=$uid]/voilut";

// The number a text starts with, in the C locale.
bool ReadNumber(const std::string& text, double& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a leading minus but no plus, so "+5" is read from its second
    // character.
    if (begin != end && *begin == '+')
        ++begin;
    double read = 0.0;
    const std::from_chars_result result = std::from_chars(begin, end, read);
    // std::from_chars also accepts "inf" and "nan", which the finite check refuses.
    if (result.ec != std::errc() || result.ptr == begin || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

} // namespace

bool OverlayReader::Load(const std::string& path) {
    std::string text;
    if (!Platform::Win32::ReadFileContents(path, text)) {
        // Parsing the empty text fails and leaves an empty document, so the frames of an earlier
        // file do not answer for the unreadable one.
        m_Document.Load(std::string());
        return false;
    }
    return LoadText(text);
}

bool OverlayReader::LoadText(const std::string& text) {
    return m_Document.Load(text);
}

std::string OverlayReader::GetOverlay(const std::string& uid) const {
    return m_Document.GetNodeXml(OverlayQuery, {{"uid", uid}});
}

std::string OverlayReader::GetVisualization(const std::string& uid) const {
    return m_Document.GetNodeXml(VisualizationQuery, {{"uid", uid}});
}

std::string OverlayReader::GetProcessing(const std::string& uid) const {
    return m_Document.GetNodeXml(ProcessingQuery, {{"uid", uid}});
}

bool OverlayReader::GetWindow(const std::string& uid, double& width, double& centre) const {
    double readWidth = 0.0;
    double readCentre = 0.0;
    // Both numbers go to locals first: a good width beside a bad centre must not reach the caller.
    if (!ReadNumber(m_Document.GetAttribute(WindowQuery, "windowWidth", {{"uid", uid}}), readWidth) ||
        !ReadNumber(m_Document.GetAttribute(WindowQuery, "windowCenter", {{"uid", uid}}), readCentre))
        return false;
    width = readWidth;
    centre = readCentre;
    return true;
}

} // namespace VeloCore

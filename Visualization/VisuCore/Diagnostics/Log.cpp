/*
 * Turns values, errors and surfaces into diagnostic output along two routes. Text records end in
 * WriteText, which acquires the logger service for that one call and falls back to the trace log
 * when there is none; Error and Warning hand their entry to the logger themselves and use
 * WriteText for the fallback. Surface dumps bypass the logger: WriteDump lets a toolkit writer
 * fill a temporary file that then replaces the target. The free functions at the end work on the
 * same single Log.
 */
#include "VisuCore/Diagnostics/Log.h"

#include "FileUtils/ILogger.h"
#include "TraceLog/OutputterFileText.h"
#include "TraceLog/TraceLogFormatter.h"
#include "TraceLog/TraceLogManager.h"
#include "VisuCore/Application/VisuCoreServices.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "Win32/FileReplace.h"

#include <vtkPolyData.h>
#include <vtkPolyDataWriter.h>
#include <vtkSTLWriter.h>
#include <vtkSmartPointer.h>
#include <vtkXMLPolyDataWriter.h>

#include <algorithm>
#include <functional>
#include <locale>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace Processing3D {

namespace {

using Foundations::TraceLog::LogEntry;

const std::string Source = "Processing";
constexpr int32_t Verbosity = 5;
constexpr int32_t FileSizeLimit = 1048576;

// A stream in its default state, whatever the process's locale.
std::ostringstream Stream() {
    std::ostringstream stream;
    // The classic locale keeps 1234.5 as "1234.5"; a global locale could turn it into "1.234,5".
    stream.imbue(std::locale::classic());
    return stream;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the subtraction is unsigned and would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithExtension(std::string path, const std::string& extension) {
    // The comparison is case sensitive: "jaw.stl" stays as it is, while "jaw.STL" becomes
    // "jaw.STL.stl".
    if (!EndsWith(path, extension))
        path += extension;
    return path;
}

// The toolkit writes to a temporary file beside the target, which then replaces the target whole.
void WriteThroughTemporaryFile(const std::string& path,
                               const std::function<void(const std::string&)>& write) {
    std::string temporary;
    // The temporary file goes into the target's own folder, since a rename replaces a file in one
    // step only within one file system. If it can't be created, nothing is written and an existing
    // target stays.
    if (!Platform::Win32::CreateTemporaryFile(Platform::Win32::FolderOf(path), ".dump-", temporary))
        return;
    write(temporary);
    struct stat written {};
    // The order matters: an empty or missing result stops the chain before the target is touched,
    // and the mode is set before the rename so the target never appears with the temporary file's
    // mode. When a step fails, the temporary file is deleted and the old target remains.
    const bool ok = ::stat(temporary.c_str(), &written) == 0 && written.st_size > 0 &&
                    ::chmod(temporary.c_str(), Platform::Win32::NewFileMode()) == 0 &&
                    Platform::Win32::RenameIntoPlace(temporary.c_str(), path.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
}

// One toolkit writer, set up by `configure`, writes the surface to the path with its extension.
template <class Writer, class Configure>
void WriteDump(const std::string& path, const char* extension, vtkPolyData* polyData, Configure configure) {
    // The lambda captures by reference, which holds because it is called before WriteDump returns.
    WriteThroughTemporaryFile(WithExtension(path, extension), [&](const std::string& file) {
        auto writer = vtkSmartPointer<Writer>::New();
        writer->SetFileName(file.c_str());
        writer->SetInputData(polyData);
        configure(writer);
        writer->Write();
    });
}

template <class Value>
std::string ValueRecord(const std::string& title, Value value, const std::string& suffix) {
    // Title "Width", value 2.5 and suffix "mm" give "Width 2.5 mm". Both blanks are written even
    // around empty texts, so 2.5 alone gives " 2.5 ".
    std::ostringstream text = Stream();
    text << title << " " << value << " " << suffix;
    return text.str();
}

// The installation made by SetLogger, dropped by the next SetLogger.
Orvane::ServiceToken& SetterInstallation() {
    static Orvane::ServiceToken token;
    return token;
}

} // namespace

Log* Log::Instance() {
    static Log log;
    return &log;
}

void Log::SetLogger(Foundations::TraceLog::ILogger* logger) {
    // The earlier installation is released before the new one is made, and a null logger therefore
    // just withdraws it. A logger installed elsewhere with its own token is not touched by this
    // release.
    SetterInstallation().Release();
    if (logger != nullptr)
        SetterInstallation() = Visualization::CoreServices::DiagnosticLogger().Install(logger);
}

Foundations::TraceLog::ILogger* Log::GetLogger() const {
    return Visualization::CoreServices::DiagnosticLogger().Peek();
}

void Log::WriteText(const std::string& text) {
    // The acquired handle stays in scope for the whole call to the logger.
    if (const auto logger = Visualization::CoreServices::DiagnosticLogger().Acquire()) {
        logger->Information(LogEntry(Source, "", text, Foundations::TraceLog::SeverityInformation), Verbosity);
        return;
    }
    // The text is passed as an argument, not as the format, so a record such as "50% done" is
    // printed literally.
    TraceLog::Formatter(std::string(), -1, 0, 0)("%s", text.c_str());
}

void Log::WriteEmptyLine() {
    WriteText("\n");
}

// The constant -1 lets a caller log and fail in one statement: return Error(...).
int Log::Error(const std::string& message, const std::string& location) {
    if (const auto logger = Visualization::CoreServices::DiagnosticLogger().Acquire())
        logger->Error(LogEntry(Source, location, message, Foundations::TraceLog::SeverityError), Verbosity);
    else
        WriteText(location.empty() ? "ERROR " + message : "ERROR in " + location + " at " + message);
    return -1;
}

void Log::Warning(const std::string& message) {
    if (const auto logger = Visualization::CoreServices::DiagnosticLogger().Acquire())
        logger->Warning(LogEntry(Source, "", message, Foundations::TraceLog::SeverityWarning), Verbosity);
    else
        WriteText("WARNING " + message);
}

void Log::Saving(const std::string& text) {
    WriteText("SAVING " + text);
}

void Log::Translation(const char* text) {
    // Building a std::string from a null pointer is undefined, so null is logged as an empty text.
    WriteText("TRANSLATION " + std::string(text != nullptr ? text : ""));
}

void Log::WriteStartLine() {
    WriteText(std::string(34, '#') + "\t Start log");
}

void Log::WritePoint(double x, double y, double z, const std::string& title) {
    std::ostringstream text = Stream();
    text << title << " " << x << ", " << y << ", " << z;
    WriteText(text.str());
}

void Log::WritePointPair(double ax, double ay, double az, double bx, double by, double bz,
                         const std::string& title) {
    std::ostringstream text = Stream();
    text << title << " " << ax << ", " << ay << ", " << az << " " << bx << ", " << by << ", " << bz;
    WriteText(text.str());
}

void Log::WriteMatrix(const double matrix[16], const std::string& title) {
    std::ostringstream text = Stream();
    if (!title.empty())
        text << title << "\n";
    for (int row = 0; row < 4; ++row) {
        // The 16 values are read row by row: row 2 starts at element 8 and prints elements 8 to
        // 11.
        const double* m = matrix + 4 * row;
        text << std::string(24, ' ') << m[0] << ",\t" << m[1] << ",\t" << m[2] << ",\t" << m[3];
        // No line break follows the last row, so the record doesn't end in an empty line.
        if (row < 3)
            text << "\n";
    }
    WriteText(text.str());
}

void Log::WriteMatrix(const double (&matrix)[4][4], const std::string& title) {
    // A built-in 4x4 array lies in memory as 16 consecutive values, row after row, so the flat
    // overload can read it from the first element.
    WriteMatrix(&matrix[0][0], title);
}

void Log::WriteValue(int value, const std::string& title, const std::string& suffix) {
    WriteText(ValueRecord(title, value, suffix));
}

void Log::WriteValue(float value, const std::string& title, const std::string& suffix) {
    WriteText(ValueRecord(title, value, suffix));
}

void Log::WriteValue(double value, const std::string& title, const std::string& suffix) {
    WriteText(ValueRecord(title, value, suffix));
}

void Log::WriteBool(bool value, const std::string& title) {
    WriteText(title + " " + (value ? "true" : "false"));
}

void Log::WriteList(const std::vector<double>& values, const std::string& title) {
    // The check protects front(), which is undefined on an empty vector.
    if (values.empty())
        throw Visualization::VisuOutOfBoundException();
    std::ostringstream text = Stream();
    // The first value is written outside the loop so that separators stand only between values:
    // title "d=" with 1, 2.5 and 3 gives "d=1, 2.5, 3".
    text << title << values.front();
    for (size_t i = 1; i < values.size(); ++i)
        text << ", " << values[i];
    WriteText(text.str());
}

void Log::WriteListOfLists(const std::vector<std::vector<double>>& lists, const std::string& title) {
    // The title is written before the check, so it is in the log even when the call then throws.
    // Likewise, lists ahead of an empty inner one are already recorded when WriteList throws.
    if (!title.empty())
        WriteText(title);
    if (lists.empty())
        throw Visualization::VisuOutOfBoundException();
    for (const std::vector<double>& list : lists)
        WriteList(list, "\t");
}

void Log::OpenLogFile(const std::string& path) {
    const std::string file = path.empty() ? std::string("../Application.log") : path;
    TraceLog::SetOutputter(new TraceLog::OutputterFileText(file, FileSizeLimit));
    // The output must be set first, or the start line would miss the new file. WriteStartLine goes
    // through WriteText, so with a logger installed the line goes there instead.
    WriteStartLine();
}

void Log::SetDumpFolder(const std::string& folder) {
    m_DumpFolder = folder;
    // "D:\dumps" is stored as "D:/dumps/". An empty folder gets no slash, since "/" would point at
    // the root instead of the working directory.
    std::replace(m_DumpFolder.begin(), m_DumpFolder.end(), '\\', '/');
    if (!m_DumpFolder.empty() && m_DumpFolder.back() != '/')
        m_DumpFolder += '/';
}

const std::string& Log::GetDumpFolder() const {
    return m_DumpFolder;
}

void Log::PrefixDumpFolder(std::string& text) const {
    text.insert(0, m_DumpFolder);
}

int Log::SaveSTL(vtkPolyData* polyData, const char* name) {
    WriteDump<vtkSTLWriter>(m_DumpFolder + name, ".stl", polyData, [](vtkSTLWriter*) {});
    return 0;
}

int Log::SaveVTK(vtkPolyData* polyData, const char* name, bool binary) {
    WriteDump<vtkPolyDataWriter>(m_DumpFolder + name, ".vtk", polyData, [binary](vtkPolyDataWriter* writer) {
        writer->SetFileType(binary ? VTK_BINARY : VTK_ASCII);
    });
    return 0;
}

int Log::SaveVTP(vtkPolyData* polyData, const char* name) {
    WriteDump<vtkXMLPolyDataWriter>(m_DumpFolder + name, ".vtp", polyData, [](vtkXMLPolyDataWriter*) {});
    return 0;
}

int Log::SavePointsText(const std::vector<std::vector<double>>& points, const char* name) {
    // All points are collected in memory first, so a short point throws while the file on disk is
    // still unchanged.
    std::ostringstream text = Stream();
    for (const std::vector<double>& point : points) {
        if (point.size() < 3)
            throw Visualization::VisuOutOfBoundException();
        text << point[0] << "\t" << point[1] << "\t" << point[2] << "\n";
    }
    // The name is used as given; unlike the surface dumps, no extension is added.
    Platform::Win32::ReplaceFileContents(m_DumpFolder + name, text.str());
    return 0;
}

} // namespace Processing3D

namespace Visualization {

void LogCaughtException(const std::string& where) noexcept {
    // An exception leaving a noexcept function ends the program, so describing the exception and
    // building the strings happen inside the try as well.
    try {
        Processing3D::Log::Instance()->Error(DescribeCurrentException(), where);
    } catch (...) {
        // A log that cannot write must not turn the handled failure into another.
    }
}

void SetProcessing3DLogger(Foundations::TraceLog::ILogger* logger) {
    Processing3D::Log::Instance()->SetLogger(logger);
    // The entry goes straight to the logger passed in, after it was installed. With null, the
    // previous logger is withdrawn and nothing is written.
    if (logger != nullptr)
        logger->Write(Foundations::TraceLog::LogEntry("VISU", "", "Processing3D Log::Instance set.",
                                                      Foundations::TraceLog::SeverityInformation));
}

} // namespace Visualization

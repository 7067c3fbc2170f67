#pragma once

#include <string>
#include <vector>

class vtkPolyData;

namespace Foundations::TraceLog {
class ILogger;
}

namespace Processing3D {

// The library's diagnostic log: short records (errors, warnings, values, points, matrices, lists) as
// text, sent to the application's logger once one is handed over, else to the trace log; and developer
// dumps of geometry (STL, legacy and XML toolkit files, point lists) inside a dump folder. Numbers are
// written with six significant digits, "." as separator. No lock of its own: the logger and the trace
// log serialise their outputs, and the logger is reached through its service.
class Log {
public:
    // The one log, made on the first call.
    static Log* Instance();

    // Forwards to the logger service (Visualization::CoreServices::DiagnosticLogger()), replacing the
    // logger a previous call set; the program's start-up installs its logger there itself and holds
    // the token. Not owned.
    void SetLogger(Foundations::TraceLog::ILogger* logger);
    Foundations::TraceLog::ILogger* GetLogger() const;

    // With a logger, an Information entry of source "Processing" (verbosity 5); else a trace record.
    void WriteText(const std::string& text);
    void WriteEmptyLine();
    // "ERROR in <location> at <message>", or "ERROR <message>" without a location. With a logger, an
    // Error entry whose context is the location and message the bare message. Answers -1.
    int Error(const std::string& message, const std::string& location = std::string());
    // "WARNING <message>"; with a logger, a Warning entry of the bare message.
    void Warning(const std::string& message);
    void Saving(const std::string& text);
    void Translation(const char* text);
    void WriteStartLine();

    // Value records: "<title> <values>", the title written only when not empty.
    void WritePoint(double x, double y, double z, const std::string& title = std::string());
    void WritePointPair(double ax, double ay, double az, double bx, double by, double bz,
                        const std::string& title = std::string());
    // Four rows indented by 24 blanks, values separated by ",\t", the title on a line before them.
    void WriteMatrix(const double matrix[16], const std::string& title = std::string());
    void WriteMatrix(const double (&matrix)[4][4], const std::string& title = std::string());
    void WriteValue(int value, const std::string& title = std::string(),
                    const std::string& suffix = std::string());
    void WriteValue(float value, const std::string& title = std::string(),
                    const std::string& suffix = std::string());
    void WriteValue(double value, const std::string& title = std::string(),
                    const std::string& suffix = std::string());
    void WriteBool(bool value, const std::string& title = std::string());
    // "<title><v0>, <v1>, ..." (no blank after the title). VisuOutOfBoundException for no values.
    void WriteList(const std::vector<double>& values, const std::string& title = std::string());
    // The title as a record of its own, then every inner list as a record titled "\t".
    // VisuOutOfBoundException for no lists or an empty inner list.
    void WriteListOfLists(const std::vector<std::vector<double>>& lists,
                          const std::string& title = std::string());

    // Makes the file (empty path: "../Application.log") the trace log's only output, then writes the
    // start line.
    void OpenLogFile(const std::string& path);

    // Dumps land in this folder ("/" appended when missing; "\" read as "/"); empty: the working
    // directory.
    void SetDumpFolder(const std::string& folder);
    const std::string& GetDumpFolder() const;
    void PrefixDumpFolder(std::string& text) const;

    // Geometry dumps to dump folder + name, the extension appended unless the name ends with it. Each
    // file is written whole or not at all; the answer is 0 either way (the toolkit reports its errors).
    int SaveSTL(vtkPolyData* polyData, const char* name);
    int SaveVTK(vtkPolyData* polyData, const char* name, bool binary);
    int SaveVTP(vtkPolyData* polyData, const char* name);
    // One line "v0\tv1\tv2" per point. VisuOutOfBoundException, before anything is written, for a
    // point with fewer than three values.
    int SavePointsText(const std::vector<std::vector<double>>& points, const char* name);

private:
    Log() = default;

    Foundations::TraceLog::ILogger* m_Logger = nullptr;
    std::string m_DumpFolder;
};

} // namespace Processing3D

namespace Visualization {

// Inside a catch handler: the exception's text as an error of the diagnostic log, with the place that
// caught it (the name of the operation) as its location. Never throws.
void LogCaughtException(const std::string& where) noexcept;

// The application's hand-over of its file logger: the diagnostic log sends its records there, and the
// logger gets the entry "Processing3D Log::Instance set." (source "VISU", Information).
void SetProcessing3DLogger(Foundations::TraceLog::ILogger* logger);

} // namespace Visualization

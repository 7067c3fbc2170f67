#pragma once

class wxFileName;

// The four-part file version a program carries inside (its version resource) and its comparison with a
// reference version: the export replaces the viewer on a medium only when that copy is older than the
// running viewer. Any thread (the log is the application's).
class VersionManager {
public:
    // The file's version; false when it has none or cannot be read, after one log line (severity 1)
    // naming the system's error number.
    static bool GetFileVersion(const wxFileName& file, unsigned& major, unsigned& minor, unsigned& build,
                               unsigned& revision);
    // -2 when the file's version cannot be read; else the order of the file's version against the
    // reference, compared as numbers part by part, major first (a higher major part is newer whatever
    // follows): -1 older, 0 equal, 1 newer.
    static int CompareFileVersion(const wxFileName& file, unsigned major, unsigned minor, unsigned build,
                                  unsigned revision);
};

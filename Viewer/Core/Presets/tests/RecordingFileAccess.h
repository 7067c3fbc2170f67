#pragma once

#include "Core/Presets/PresetFileAccess.h"

#include <set>
#include <string>
#include <vector>

// The file system's access as the preset files use it, installed for the object's life: it records
// every removal and move asked for, and makes the listed files and folders refuse writes or removals,
// as they would for a user without rights (the tests may run as the superuser).
class RecordingFileAccess : public PresetFileAccess {
public:
    RecordingFileAccess() : m_Previous(PresetFileAccess::Install(this)) {}
    ~RecordingFileAccess() override { PresetFileAccess::Install(m_Previous); }
    RecordingFileAccess(const RecordingFileAccess&) = delete;
    RecordingFileAccess& operator=(const RecordingFileAccess&) = delete;

    // Files or folders (a folder refuses new files in it).
    std::set<std::string> unwritable;
    std::set<std::string> undeletable;
    // "remove <path>", "move <from> <to>" and "rmdir <folder>", in order.
    std::vector<std::string> changes;

    bool IsWritable(const std::string& path) override {
        return unwritable.count(path) == 0 && PresetFileAccess::IsWritable(path);
    }
    bool IsFolderWritable(const std::string& folder) override {
        return unwritable.count(folder) == 0 && PresetFileAccess::IsFolderWritable(folder);
    }
    bool WriteWhole(const std::string& path, const std::string& bytes) override {
        const std::string::size_type slash = path.rfind('/');
        if (unwritable.count(path) != 0 ||
            (slash != std::string::npos && unwritable.count(path.substr(0, slash)) != 0))
            return false;
        return PresetFileAccess::WriteWhole(path, bytes);
    }
    bool RemoveFile(const std::string& path) override {
        changes.push_back("remove " + path);
        return undeletable.count(path) == 0 && PresetFileAccess::RemoveFile(path);
    }
    bool MoveFile(const std::string& from, const std::string& to) override {
        changes.push_back("move " + from + " " + to);
        return PresetFileAccess::MoveFile(from, to);
    }
    bool RemoveEmptyFolder(const std::string& folder) override {
        changes.push_back("rmdir " + folder);
        return PresetFileAccess::RemoveEmptyFolder(folder);
    }

private:
    PresetFileAccess* m_Previous;
};

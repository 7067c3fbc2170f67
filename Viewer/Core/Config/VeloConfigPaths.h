#pragma once

#include "Settings/Settings.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

// The viewer's one access to its settings and the place of its configuration files. It holds two
// settings stores: the machine-wide ("global") store and the per-user ("local") store: INI files
// beside the program when they are there ("GlobalConfig.ini", "LocalConfig.ini", as a viewer copied
// onto an export medium carries them), the registry otherwise. A caller selects a group with SetPath
// and then reads or writes keys in one of the stores; a local flag chooses the store (true per-user),
// a shared flag the group prefix ("Shared/General", shared with the suite's other programs, or the
// application's own "Tessaly").
//
// The current group is process-wide state: a caller selects it immediately before it reads or
// writes. The object is used from the GUI thread only and takes no lock.
class VeloConfigPaths {
public:
    // The process-wide object, opened on the first call for the program's own folder.
    static VeloConfigPaths& GetInstance();
    // Replaces the process-wide object (null: the next GetInstance opens the program's stores again).
    // For the tests and for a program that runs on stores of its own choosing.
    static void ReplaceInstance(std::unique_ptr<VeloConfigPaths> paths);

    // The stores of a viewer whose program lies in that folder (UTF-8): the INI files there when they
    // exist, else the registry.
    explicit VeloConfigPaths(const std::string& programFolder);
    // Each store an INI file when the file exists, else an empty store held in memory. Configuration
    // files are looked for beside the program.
    VeloConfigPaths(const wxString& globalFile, const wxString& localFile);
    ~VeloConfigPaths();
    VeloConfigPaths(const VeloConfigPaths&) = delete;
    VeloConfigPaths& operator=(const VeloConfigPaths&) = delete;

    // Selects in both stores the shared or the application prefix followed directly by the path
    // (which begins with "/"); an empty path selects the prefix itself.
    void SetPath(const wxString& path, bool shared);
    // Selects in both stores the path as it is; an empty path selects the stores' root.
    void SetRootPath(const wxString& path);

    // False, with the output untouched, when the store has no value for the key in the current group
    // (or one that is not UTF-8 text).
    bool ReadString(const wxString& key, wxString& value, bool local);
    // False when there is no value; otherwise the value's number (ToDoubleAnySeparator: the leading
    // number of a text that is not wholly one, 0 when it has none).
    bool ReadDouble(const wxString& key, double& value, bool local);

    // Each write answers false when the store refuses changes (a read-only INI file, a registry key
    // without write access). A write that a writable store accepted reaches the disk at the next Sync,
    // which tells whether it did.
    bool WriteString(const wxString& key, const wxString& value, bool local);
    bool WriteInt(const wxString& key, int value, bool local);
    bool WriteDouble(const wxString& key, double value, bool local);
    bool WriteBool(const wxString& key, bool value, bool local);
    // Removes one value of the current group; false when the store refuses changes. Like a write, it
    // reaches the disk at the next Sync.
    bool DeleteEntry(const wxString& key, bool local);
    // Removes from the store the group made of the prefix and the path with all its keys and
    // subgroups, and writes the store out; false when either failed. The current group stays.
    bool DeleteGroup(const wxString& path, bool local, bool shared);
    // Writes the store's pending changes out; false when changes made since the last Sync were
    // refused or did not reach the file or the registry. A store that refused changes asks its file
    // again at the next write after a Sync, so that a file made writable meanwhile takes them.
    bool Sync(bool local);
    // While a hold lasts (holds count), Sync and DeleteGroup leave the changes in the store and answer
    // true; the last release writes each store that was to be written once, and answers whether that
    // reached the disk and no change was refused (the files that failed, with the system's reason, go
    // to `unwritten` when given). A store whose write failed is written again at the next release,
    // even when nothing changes between. Work that stores several sections at once (the preferences'
    // OK) writes each settings file once, or not at all when nothing changed.
    void HoldWrites();
    bool ReleaseWrites(std::vector<std::string>* unwritten = nullptr);

    // The configuration file of that folder and name beside the program when it is there, else under
    // the configuration root ("AppDataPath" of the machine-wide store, then "Tessaly"), whether the
    // file exists there or not; empty when the root is not set (both stores are then left at their
    // root group).
    wxString GetConfigFilePath(const wxString& folderName, const wxString& fileName);
    // A handle sharing the store (and, until it enters or leaves a group, its current group).
    Vantel::Settings GetStore(bool local) const;

    // Copies both stores into INI files, every value as text, for a viewer copied onto an export
    // medium. A file that does not exist is replaced by a new empty temporary file in the system's
    // temporary folder, whose name the argument then holds. The settings that hold keys (the payload
    // key constant, the implant database key) are left out: the copied viewer uses its factory values.
    // True when both files were writable and written.
    bool ExportToFiles(wxString& globalFile, wxString& localFile);

    // Why the system refuses changes to a settings file (or to the folder that is to hold one, when it
    // is not there): its words, or "the file is read-only"; empty when it does not say.
    static std::string WhyUnwritable(const std::string& file);

    static wxString GetSharedGroupName();
    static wxString GetApplicationName();
    static wxString GetCompanyKeyName();
    static wxString GetGlobalFileName();
    static wxString GetLocalFileName();
    static wxString GetAppDataPathKey();
    static wxString GetLanguageKey();

private:
    Vantel::Settings& Store(bool local);
    // Whether the store takes changes; one it refuses is kept to be told at the next Sync or release.
    bool TakesChanges(bool local);
    void SelectGroup(const std::string& group);

    Vantel::Settings m_Global;
    Vantel::Settings m_Local;
    std::string m_ProgramFolder;
    int m_Holds = 0;
    // The global and the local store were to be written while held.
    bool m_Held[2] = {false, false};
    // A write or removal the global or the local store refused since its last Sync.
    bool m_Refused[2] = {false, false};
};

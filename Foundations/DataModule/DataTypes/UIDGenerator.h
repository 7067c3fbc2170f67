#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// Makes the system's UIDs: the organisation root, the number of the kind of object, then either a
// fixed suffix or host, time, process and counter components:
//   root "." type "." suffix
//   root "." type "." host "." YYYYMMDDhhmmss "." process "." counter
// The second form is unique per call: the host tells machines apart, the time and the process id
// runs on one machine, the counter calls within one process.
class UIDGenerator {
public:
    // The numbers of the kinds of object; they are part of every UID the system writes.
    enum Type : int32_t {
        Default = 1,
        SOPInstance = 2,
        Series = 3,
        Study = 4,
        Additional = 5,
        DicomServer = 10,
        Transfer = 11,
        FileMetaInformation = 50,
        ImplantManufacturer = 1000,
        ImplantBrand = 1001,
        ImplantModel = 1002,
    };

    // Without a root (or with an empty one) the generator follows the configured root (UIDRoot).
    UIDGenerator() = default;
    explicit UIDGenerator(const std::string& root) : m_Root(root) {}
    virtual ~UIDGenerator() = default;

    // A new UID under the given root. An empty suffix means none; with a suffix the result depends
    // only on the arguments. Never hands out a malformed UID: when the arguments would make one (a
    // negative type, a bad root or suffix, more than 64 characters) the result is the empty text.
    virtual std::string Generate(const std::string& root, int32_t type, const std::string& suffix) const;

    // Generate with this generator's root. (The static NewUID below takes the plain name.)
    std::string NewUIDWithOwnRoot(int32_t type, const std::string& suffix = std::string()) const;

    // The operations the rest of the system calls; they go through the process-wide generator.
    static std::string NewUID(int32_t type, const std::string& suffix = std::string());
    static std::string NewUIDWithRoot(const std::string& root, int32_t type,
                                      const std::string& suffix = std::string());
    // Sets the configured root (UIDRoot::Set): false, and nothing changed, for a root that is
    // refused. A start-up operation; UIDs handed out before keep the old root.
    static bool SetRoot(const std::string& root);
    // The configured root; a UID of the system's own making begins with it.
    static std::string DefaultRoot();
    static UIDGenerator& Instance();

private:
    std::string m_Root;
};

} // namespace Orvane::DataModule

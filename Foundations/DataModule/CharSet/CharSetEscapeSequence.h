#pragma once

#include <map>
#include <string>

#include "CharSet/StringEncoding.h"
#include "Common/MeyersSingleton.h"

namespace Orvane::DataModule {

// The ISO 2022 escape sequences of DICOM text in several character sets, each with the encoding
// of the bytes that follow it. Built once, on first use, and read-only afterwards, so lookups from
// several threads need no lock.
class CharSetEscapeSequence : public Orvane::MeyersSingleton<CharSetEscapeSequence> {
public:
    struct Entry {
        std::string sequence;
        StringEncoding encoding = Encoding::ASCII;
    };

    ~CharSetEscapeSequence() override;

    // The entry whose sequence begins the text, or the one empty entry (nothing to strip, ASCII).
    // Never reads past the text's end. The references stay valid until program exit.
    static const Entry& Find(const std::string& text);
    const Entry& Lookup(const std::string& text) const;

    std::size_t Size() const { return m_Entries.size(); }

private:
    friend class Orvane::MeyersSingleton<CharSetEscapeSequence>;
    CharSetEscapeSequence();

    bool Initialize();
    bool AddCharSet(bool usesCodeExtensions, const std::string& g0Sequence, StringEncoding g0Encoding,
                    const std::string& g1Sequence, StringEncoding g1Encoding);
    bool AddSequence(const std::string& sequence, StringEncoding encoding);

    std::map<std::string, Entry> m_Entries;
};

} // namespace Orvane::DataModule

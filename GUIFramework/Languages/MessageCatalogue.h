#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace VantelGUIFramework {

// A compiled message catalogue (the ".mo" form that msgfmt writes) read from outside the program and
// made safe before the toolkit looks anything up in it: a translated text is very often a printf-style
// format, so a translation whose conversions differ from those of its original (another count, another
// order of types, a "%n") would make the formatting read or write what the caller never passed. Such
// translations are dropped: the original text shows instead. No toolkit, no state; any thread.
class MessageCatalogue {
public:
    struct Entry {
        // The original with its context ("context" 0x04 "text") and, for plurals, "singular" 0 "plural".
        std::string original;
        // The translation; for plurals the forms separated by 0 bytes.
        std::string translation;
    };

    // Reads the bytes of a compiled catalogue, little- or big-endian. False, with the reason, for
    // anything that is not one: a wrong magic number or revision, a table or a text outside the bytes.
    bool Read(const std::string& bytes, std::string& failure);

    const std::vector<Entry>& Entries() const { return m_Entries; }
    void Add(Entry entry) { m_Entries.push_back(std::move(entry)); }

    // Drops every entry whose translation has conversions other than its original's (for a plural,
    // every form is compared with the singular and with the plural original and must match one of
    // them), or any "%n". The catalogue's header entry (empty original) stays. Answers how many went.
    std::size_t DropMismatchedFormats();

    // The catalogue as compiled bytes (little-endian, revision 0, no hash table), entries in their order.
    std::string ToBytes() const;

    // Whether `translation` may stand for `original` when both are used as a printf-style format: the
    // same argument types in the same argument positions (positional "%2$s" forms included), no "%n",
    // and the same malformed "%" sequences where the original has some.
    static bool SameConversions(const std::string& original, const std::string& translation);

private:
    std::vector<Entry> m_Entries;
};

} // namespace VantelGUIFramework

#pragma once

#include <cstdint>
#include <list>

#include "CharSet/EncodedString.h"

namespace Orvane::DataModule {

// The segments of one text, in the text's order, each in its own encoding. Nothing is converted
// when segments are stored; the conversions below run when the text is read.
class EncodedStringList {
public:
    // A visitor over the segments: Handle answers true to go on, false to stop.
    class CallbackHandler {
    public:
        virtual ~CallbackHandler() = default;
        virtual bool Handle(const EncodedString& segment) = 0;
    };

    EncodedStringList() = default;
    explicit EncodedStringList(const EncodedString& segment);
    EncodedStringList(const EncodedStringList& other);
    EncodedStringList& operator=(const EncodedStringList& other);
    virtual ~EncodedStringList() = default;

    bool operator==(const EncodedStringList& other) const { return m_Segments == other.m_Segments; }
    bool operator!=(const EncodedStringList& other) const { return !(*this == other); }

    // A null text changes nothing; otherwise the text becomes an ASCII segment.
    void PushBack(const char* text);
    void PushFront(const char* text);
    void PushBack(const EncodedString& segment) { m_Segments.push_back(segment); }
    void PushFront(const EncodedString& segment) { m_Segments.push_front(segment); }
    void Clear() { m_Segments.clear(); }
    uint32_t Count() const { return static_cast<uint32_t>(m_Segments.size()); }
    bool IsEmpty() const { return m_Segments.empty(); }
    const std::list<EncodedString>& GetSegments() const { return m_Segments; }

    // The last answer of Handle, true for an empty list.
    bool ForEach(CallbackHandler& handler) const;
    bool ReverseForEach(CallbackHandler& handler) const;

    // The source's segments at the end or the front, in the source's order. A list given itself
    // takes a copy of its segments first.
    void Append(const EncodedStringList& source);
    bool Prepend(const EncodedStringList& source);

    // New lists of as many segments; a segment that cannot be converted becomes an empty text in
    // the target encoding.
    EncodedStringList ConvertToUTF8() const;
    EncodedStringList ConvertToUTF16(bool nativeByteOrder) const;
    EncodedStringList ConvertToWide(bool nativeByteOrder) const { return ConvertToUTF16(nativeByteOrder); }
    EncodedStringList ConvertToUTF32(bool nativeByteOrder) const;
    EncodedStringList ConvertTo(StringEncoding target) const;

    // One text with the separator between segments (none before the first non-empty content).
    // Unconvertible segments add nothing but their separator. With nativeByteOrder false the
    // result holds exactly one byte-order mark, that of the first non-empty piece; with true the
    // pieces carry none and one is put in front.
    EncodedString JoinUTF8(const EncodedString& separator) const;
    EncodedString JoinUTF16(const EncodedString& separator, bool nativeByteOrder) const;
    EncodedString JoinWide(const EncodedString& separator, bool nativeByteOrder) const {
        return JoinUTF16(separator, nativeByteOrder);
    }
    EncodedString JoinUTF32(const EncodedString& separator, bool nativeByteOrder) const;
    // All or nothing: false at the first segment that cannot be converted, out unchanged.
    bool JoinTo(EncodedString& out, const EncodedString& separator, StringEncoding target) const;
    // What was joined up to the first segment that could not be converted.
    EncodedString JoinTo(const EncodedString& separator, StringEncoding target) const;

private:
    friend class CallbackHandlerAppend;
    friend class CallbackHandlerPrepend;

    std::list<EncodedString> m_Segments;
};

} // namespace Orvane::DataModule

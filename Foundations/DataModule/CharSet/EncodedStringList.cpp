/*
 * Holds the segments of a text and hands them to visitors: the copying, converting and joining
 * methods build a short-lived handler, run it over m_Segments with ForEach or ReverseForEach, and
 * take what it gathered. Conversion happens inside the handlers, so the list being read keeps its
 * segments as stored. A handler that answers false ends the walk; among the joins here, it is
 * JoinTo's handler that can do so.
 */
#include "CharSet/EncodedStringList.h"

#include "CharSet/EncodedStringListHandlers.h"

namespace Orvane::DataModule {

EncodedStringList::EncodedStringList(const EncodedString& segment) {
    m_Segments.push_back(segment);
}

EncodedStringList::EncodedStringList(const EncodedStringList& other) {
    Append(other);
}

EncodedStringList& EncodedStringList::operator=(const EncodedStringList& other) {
    if (this != &other) {
        m_Segments = other.m_Segments;
    }
    return *this;
}

void EncodedStringList::PushBack(const char* text) {
    if (text != nullptr) {
        m_Segments.emplace_back(text, Encoding::ASCII);
    }
}

void EncodedStringList::PushFront(const char* text) {
    if (text != nullptr) {
        m_Segments.emplace_front(text, Encoding::ASCII);
    }
}

bool EncodedStringList::ForEach(CallbackHandler& handler) const {
    for (const auto& segment : m_Segments) {
        if (!handler.Handle(segment)) {
            return false;
        }
    }
    return true;
}

bool EncodedStringList::ReverseForEach(CallbackHandler& handler) const {
    for (auto segment = m_Segments.rbegin(); segment != m_Segments.rend(); ++segment) {
        if (!handler.Handle(*segment)) {
            return false;
        }
    }
    return true;
}

void EncodedStringList::Append(const EncodedStringList& source) {
    // Walking a list while adding to it would never end.
    if (&source == this) {
        // The copy is a separate object, so the nested call skips this branch and the recursion
        // ends after one level: A B becomes A B A B.
        const EncodedStringList copy(*this);
        Append(copy);
        return;
    }
    CallbackHandlerAppend handler(*this);
    source.ForEach(handler);
}

// Walks the source backwards because the handler pushes to the front: with source A B and target C
// the steps give B C, then A B C. A forward walk would leave B A C.
bool EncodedStringList::Prepend(const EncodedStringList& source) {
    if (&source == this) {
        const EncodedStringList copy(*this);
        return Prepend(copy);
    }
    CallbackHandlerPrepend handler(*this);
    return source.ReverseForEach(handler);
}

EncodedStringList EncodedStringList::ConvertToUTF8() const {
    return ConvertTo(Encoding::UTF8);
}

EncodedStringList EncodedStringList::ConvertToUTF16(bool nativeByteOrder) const {
    return ConvertTo(Utf16Encoding(nativeByteOrder));
}

EncodedStringList EncodedStringList::ConvertToUTF32(bool nativeByteOrder) const {
    return ConvertTo(Utf32Encoding(nativeByteOrder));
}

EncodedStringList EncodedStringList::ConvertTo(StringEncoding target) const {
    EncodedStringList converted;
    CallbackHandlerConvertTo handler(converted, target);
    // The answer can be ignored: this handler returns true for whatever it is given, so the walk
    // reaches the end.
    ForEach(handler);
    return converted;
}

EncodedString EncodedStringList::JoinUTF8(const EncodedString& separator) const {
    CallbackHandlerJoinUTF8 handler(separator);
    ForEach(handler);
    return handler.GetResult();
}

EncodedString EncodedStringList::JoinUTF16(const EncodedString& separator, bool nativeByteOrder) const {
    CallbackHandlerJoinUTF16 handler(separator, nativeByteOrder);
    ForEach(handler);
    return handler.GetResult();
}

EncodedString EncodedStringList::JoinUTF32(const EncodedString& separator, bool nativeByteOrder) const {
    CallbackHandlerJoinUTF32 handler(separator, nativeByteOrder);
    ForEach(handler);
    return handler.GetResult();
}

bool EncodedStringList::JoinTo(EncodedString& out, const EncodedString& separator,
                               StringEncoding target) const {
    CallbackHandlerJoinTo handler(separator, target);
    if (!ForEach(handler)) {
        return false;
    }
    // Written after the handler has finished with the separator, which it converted in its
    // constructor, so out may be the separator object itself.
    out = handler.GetResult();
    return true;
}

// Gives no sign of an early stop; a caller that must know whether the text is complete needs the
// overload above.
EncodedString EncodedStringList::JoinTo(const EncodedString& separator, StringEncoding target) const {
    CallbackHandlerJoinTo handler(separator, target);
    ForEach(handler);
    return handler.GetResult();
}

} // namespace Orvane::DataModule

#pragma once

#include <string>

#include "CharSet/EncodedStringList.h"

// The visitors behind the list operations of EncodedStringList. They live on the stack for one
// operation and refer to, never own, their target list.
namespace Orvane::DataModule {

class CallbackHandlerAppend : public EncodedStringList::CallbackHandler {
public:
    explicit CallbackHandlerAppend(EncodedStringList& target) : m_Target(target) {}
    bool Handle(const EncodedString& segment) override;

private:
    EncodedStringList& m_Target;
};

class CallbackHandlerPrepend : public EncodedStringList::CallbackHandler {
public:
    explicit CallbackHandlerPrepend(EncodedStringList& target) : m_Target(target) {}
    bool Handle(const EncodedString& segment) override;

private:
    EncodedStringList& m_Target;
};

// Appends each segment converted to one encoding; a failed conversion appends an empty text in
// that encoding, so the target gets as many segments as the source.
class CallbackHandlerConvertTo : public EncodedStringList::CallbackHandler {
public:
    CallbackHandlerConvertTo(EncodedStringList& target, StringEncoding encoding)
        : m_Target(target), m_Encoding(encoding) {}
    bool Handle(const EncodedString& segment) override;

private:
    EncodedStringList& m_Target;
    StringEncoding m_Encoding;
};

class CallbackHandlerConvertToUTF8 : public CallbackHandlerConvertTo {
public:
    explicit CallbackHandlerConvertToUTF8(EncodedStringList& target)
        : CallbackHandlerConvertTo(target, Encoding::UTF8) {}
};

class CallbackHandlerConvertToUTF16 : public CallbackHandlerConvertTo {
public:
    CallbackHandlerConvertToUTF16(EncodedStringList& target, bool nativeByteOrder)
        : CallbackHandlerConvertTo(target, Utf16Encoding(nativeByteOrder)) {}
};

class CallbackHandlerConvertToUTF32 : public CallbackHandlerConvertTo {
public:
    CallbackHandlerConvertToUTF32(EncodedStringList& target, bool nativeByteOrder)
        : CallbackHandlerConvertTo(target, Utf32Encoding(nativeByteOrder)) {}
};

// A join into one growing result; GetResult is called once, after the traversal.
template <typename T> class CallbackHandlerJoinTemplate : public EncodedStringList::CallbackHandler {
public:
    virtual EncodedString GetResult() = 0;

protected:
    // The separator goes in only once the result holds something.
    void AppendSeparator() {
        if (!m_Result.empty()) {
            m_Result += m_Separator;
        }
    }

    T m_Result;
    T m_Separator;
};

class CallbackHandlerJoinUTF8 : public CallbackHandlerJoinTemplate<std::string> {
public:
    explicit CallbackHandlerJoinUTF8(const EncodedString& separator);
    bool Handle(const EncodedString& segment) override;
    EncodedString GetResult() override;
};

// Stops at the first segment that cannot be converted (its separator is already in).
class CallbackHandlerJoinTo : public CallbackHandlerJoinTemplate<std::string> {
public:
    CallbackHandlerJoinTo(const EncodedString& separator, StringEncoding target);
    bool Handle(const EncodedString& segment) override;
    EncodedString GetResult() override;

private:
    StringEncoding m_Target;
};

// UTF-16 or UTF-32 joins, held as 16-bit units (two per UTF-32 unit).
class CallbackHandlerJoinWide : public CallbackHandlerJoinTemplate<std::u16string> {
public:
    bool Handle(const EncodedString& segment) override;
    EncodedString GetResult() override;

protected:
    CallbackHandlerJoinWide(const EncodedString& separator, bool nativeByteOrder, StringEncoding encoding,
                            std::u16string byteOrderMark);

private:
    std::u16string Converted(const EncodedString& text) const;

    bool m_NativeByteOrder;
    bool m_First = true;
    StringEncoding m_Encoding;
    std::u16string m_ByteOrderMark;
};

class CallbackHandlerJoinUTF16 : public CallbackHandlerJoinWide {
public:
    CallbackHandlerJoinUTF16(const EncodedString& separator, bool nativeByteOrder)
        : CallbackHandlerJoinWide(separator, nativeByteOrder, Utf16Encoding(nativeByteOrder),
                                  EncodedString::Utf16ByteOrderMark()) {}
};

class CallbackHandlerJoinUTF32 : public CallbackHandlerJoinWide {
public:
    CallbackHandlerJoinUTF32(const EncodedString& separator, bool nativeByteOrder)
        : CallbackHandlerJoinWide(separator, nativeByteOrder, Utf32Encoding(nativeByteOrder),
                                  EncodedString::Utf32ByteOrderMark()) {}
};

} // namespace Orvane::DataModule

#pragma once

#include <list>
#include <memory>
#include <string>
#include <type_traits>

#include <wx/string.h>

#include "Common/ParameterTextStore.h"

class wxFileName;
class wxDateTime;

namespace Portability {
class XmlStream;
}

namespace TarvosHelper {

// Typed access to the values of an archive-server parameter document. Every value travels as text:
// booleans as "true"/"false", strings as UTF-8, XML streams as their bytes unconverted, file names as their
// full path, date-times in UTC as
// "%Y-%m-%dT%H:%M:%S+00:00", numbers with "." as separator. Lists are one parameter per entry, all
// under the same key.
class Info {
public:
    explicit Info(std::unique_ptr<ParameterTextStore> store);
    virtual ~Info();
    Info(const Info&) = delete;
    Info& operator=(const Info&) = delete;

    // False when the parameter is missing or empty, or its text does not convert; the value is written
    // only on success, except for file names, which take any text found.
    template <typename T> bool Get(const wxString& key, T& value) const {
        static_assert(!std::is_same_v<T, T>, "no parameter form for this type");
        return false;
    }
    // False when the value has no text form (invalid file name or date-time), else the store's answer.
    template <typename T> bool Set(const wxString& key, const T& value) {
        static_assert(!std::is_same_v<T, T>, "no parameter form for this type");
        return false;
    }

    // The names the archive-server documents use for the same two operations.
    template <typename T> bool GetValue(const wxString& key, T& value) const { return Get(key, value); }
    template <typename T> bool SetValue(const wxString& key, const T& value) { return Set(key, value); }

    // Appends every value under the key, in document order, without emptying the list first. False when
    // the key holds nothing, or at the first text that does not convert; the values before it stay.
    template <typename T> bool GetValueList(const wxString& key, std::list<T>& values) const {
        static_assert(!std::is_same_v<T, T>, "no list form for this type");
        return false;
    }
    // Adds one parameter per entry, in list order; true for an empty list. An entry without a text form
    // ends the list there: the entries before it are still written, and the answer is false.
    template <typename T> bool SetValueList(const wxString& key, const std::list<T>& values) {
        static_assert(!std::is_same_v<T, T>, "no list form for this type");
        return false;
    }

    // The document as it travels.
    std::string ToString() const;
    // Replaces the whole document, root attributes included, by the one the text holds.
    void FromString(const std::string& text);

protected:
    ParameterTextStore& Store() { return *m_Store; }
    const ParameterTextStore& Store() const { return *m_Store; }

private:
    std::string GetText(const wxString& key) const;
    bool SetText(const wxString& key, const std::string& text);

    std::unique_ptr<ParameterTextStore> m_Store;
};

template <> bool Info::Get<bool>(const wxString& key, bool& value) const;
template <> bool Info::Get<wxString>(const wxString& key, wxString& value) const;
template <> bool Info::Get<Portability::XmlStream>(const wxString& key, Portability::XmlStream& value) const;
template <> bool Info::Get<wxFileName>(const wxString& key, wxFileName& value) const;
template <> bool Info::Get<wxDateTime>(const wxString& key, wxDateTime& value) const;
template <> bool Info::Get<double>(const wxString& key, double& value) const;

template <> bool Info::Set<bool>(const wxString& key, const bool& value);
template <> bool Info::Set<wxString>(const wxString& key, const wxString& value);
template <> bool Info::Set<Portability::XmlStream>(const wxString& key, const Portability::XmlStream& value);
template <> bool Info::Set<wxFileName>(const wxString& key, const wxFileName& value);
template <> bool Info::Set<wxDateTime>(const wxString& key, const wxDateTime& value);
template <> bool Info::Set<double>(const wxString& key, const double& value);

template <> bool Info::GetValueList<wxString>(const wxString& key, std::list<wxString>& values) const;
template <> bool Info::GetValueList<wxFileName>(const wxString& key, std::list<wxFileName>& values) const;
template <>
bool Info::GetValueList<Portability::XmlStream>(const wxString& key,
                                                std::list<Portability::XmlStream>& values) const;

template <> bool Info::SetValueList<wxString>(const wxString& key, const std::list<wxString>& values);
template <> bool Info::SetValueList<wxFileName>(const wxString& key, const std::list<wxFileName>& values);
template <>
bool Info::SetValueList<Portability::XmlStream>(const wxString& key,
                                                const std::list<Portability::XmlStream>& values);

} // namespace TarvosHelper

#pragma once

#include <list>

#include <wx/string.h>

// Accessor pairs of the typed parameter documents. TARVOS_PARAMETER(Name, Type, "section", "key") gives
// `bool GetName(Type&) const` and `bool SetName(const Type&)` on the parameter
// "/vantel/section/parameter[@key='key']"; TARVOS_PARAMETER_LIST gives the same on a std::list<Type>, one
// parameter per entry. They answer what the document's typed GetValue, SetValue, GetValueList and SetValueList
// answer.

#define TARVOS_PARAMETER_PATH(section, key) wxString(L"/vantel/" section "/parameter[@key='" key "']")

#define TARVOS_PARAMETER(Name, Type, section, key)                                                           \
    bool Get##Name(Type& value) const {                                                                      \
        return GetValue(TARVOS_PARAMETER_PATH(section, key), value);                                         \
    }                                                                                                        \
    bool Set##Name(const Type& value) {                                                                      \
        return SetValue(TARVOS_PARAMETER_PATH(section, key), value);                                         \
    }

#define TARVOS_PARAMETER_LIST(Name, Type, section, key)                                                      \
    bool Get##Name(std::list<Type>& values) const {                                                          \
        return GetValueList(TARVOS_PARAMETER_PATH(section, key), values);                                    \
    }                                                                                                        \
    bool Set##Name(const std::list<Type>& values) {                                                          \
        return SetValueList(TARVOS_PARAMETER_PATH(section, key), values);                                    \
    }

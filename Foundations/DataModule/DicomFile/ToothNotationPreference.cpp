/*
 * Looks up the stored tooth numbering in the registry at each call, keeping no copy, and hands the
 * number on without checking it against the known notations.
 */
#include "DicomFile/ToothNotationPreference.h"

#include "FileUtils/RegistryValues.h"

namespace Orvane::DataModule {

namespace {
constexpr int CurrentUser = 0;
constexpr int32_t NoPreference = -1;
} // namespace

int32_t ReadToothNotationPreference() {
    int32_t value = NoPreference;
    if (!FileUtilsUTF8::ReadRegistryInt(CurrentUser, ToothNotationKey, ToothNotationValue, value,
                                        NoPreference, FileUtilsUTF8::NoBound, FileUtilsUTF8::NoBound, false))
        return NoPreference;
    return value;
}

} // namespace Orvane::DataModule

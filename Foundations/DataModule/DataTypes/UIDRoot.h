#pragma once

#include <cstddef>
#include <string>

namespace Orvane::DataModule::UIDRoot {

// The organisation UID root: the dotted-decimal OID under which the system makes its UIDs, its
// private TIFF transfer syntax and its private SOP classes. One value per deployment, configured
// at start-up with Set; readers of existing files need the root those files were written with.
// Reading it takes no lock, so code tables may compare against it on every lookup.
std::string Get();

// Whether a UID was made under the current root: the root and a dot begin it (root "1.2.3" does not
// own "1.2.34.5").
bool IsUnder(const std::string& uid);

// The longest root with which every generated UID still fits DICOM's 64 characters.
constexpr std::size_t MaxLength = 14;

// Replaces the root for everything made afterwards. Refuses (false, root unchanged) a text that
// is not a well-formed UID or is longer than MaxLength.
bool Set(const std::string& root);

// The root used until Set is called: a placeholder that a deployment replaces with the root
// registered to its organisation.
const char* BuiltInRoot();

} // namespace Orvane::DataModule::UIDRoot

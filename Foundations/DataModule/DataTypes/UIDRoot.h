#pragma once

#include <string>

namespace Orvane::DataModule::UIDRoot {

// The organisation UID root: the dotted-decimal OID under which the system makes its UIDs, its
// private TIFF transfer syntax and its private SOP classes. One value per deployment, configured
// at start-up with Set; readers of existing files need the root those files were written with.
std::string Get();
void Set(const std::string& root);
// The root used until Set is called.
const char* BuiltInRoot();

} // namespace Orvane::DataModule::UIDRoot

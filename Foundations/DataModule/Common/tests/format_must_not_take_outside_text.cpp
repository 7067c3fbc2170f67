// Must NOT compile: Format's first argument is a printf format and outside text may not be one.
#include "Common/TextHelpers.h"

std::string Describe(const std::string& outside) {
    return Orvane::DataModule::Format(outside.c_str());
}

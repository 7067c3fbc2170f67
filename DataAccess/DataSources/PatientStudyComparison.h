#pragma once

namespace Orvane::DataModule {
class CorePatientDataSet;
} // namespace Orvane::DataModule

namespace VeloCore {

// Whether two patient data sets hold the same patient and study: both exist, hold as many patients
// and as many studies as each other (at least one of each), and their first patients have the same
// name and ID and their first studies the same study ID.
bool SamePatientAndStudy(const Orvane::DataModule::CorePatientDataSet* a, const Orvane::DataModule::CorePatientDataSet* b);

} // namespace VeloCore

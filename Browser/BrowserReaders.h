#pragma once

namespace Glimmer {

// Registers, once for the process, what the scan reads exported volumes with: the DICOM file adapter
// and the image adapters of the data module, and the image classification the data sources' image
// loader asks for. The program's main calls it before the toolkit starts; tests call it too.
void RegisterVolumeReaders();

} // namespace Glimmer

/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "VisuCore/Xml/ISerializable.h"

Visualization::ISerializable::~ISerializable() = default;

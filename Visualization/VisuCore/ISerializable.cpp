/*
 * Defines the interface's virtual destructor, so implementations can be deleted through it.
 */
#include "VisuCore/ISerializable.h"

Visualization::ISerializable::~ISerializable() = default;

/*
 * Gives Entity its destructor, defaulted here out of line.
 */
#include "VisuCore/Entity.h"

Visualization::Entities::Entity::~Entity() = default;

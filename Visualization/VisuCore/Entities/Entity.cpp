/*
 * Defines the entities' virtual destructor out of line, in one translation unit.
 */
#include "VisuCore/Entities/Entity.h"

Visualization::Entities::Entity::~Entity() = default;

#include "VisuCore/Enums/LayoutType.h"

VISU_DEFINE_ENUM_ROWS(LayoutType, VISU_LAYOUT_TYPE_ROWS)

int LayoutType::FromString(const std::string& name) {
    const int index = EnumKindTable<LayoutType>::FromString(name);
    // Layout documents of older versions name the oriented layout by its former name.
    return index == LYT_OBLIQUE ? LYT_ORIENTED : index;
}

int LayoutType::FromString(const char* name) {
    return name == nullptr ? 0 : FromString(std::string(name));
}

int LayoutType::GetMainKind(int index) {
    for (const int kind : {LYT_3DACS, LYT_PANORAMIC, LYT_SEGMENT, LYT_ORIENTED})
        if (IsKindOf(index, kind))
            return kind;
    return index;
}

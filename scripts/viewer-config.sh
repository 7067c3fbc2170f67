#!/usr/bin/env bash
# Sourced by the commands that run the viewer of a Release build (scripts/run-viewer.sh,
# scripts/run-browser.sh) with the build folder as its argument: writes the viewer's configuration of its
# own, touching none of the user's settings. The machine-wide file beside the program names the root
# with the rendering catalogue, the windowing presets and the annotation presets ("AppDataPath"), the
# disc-burning program, and the print application with its folder of print templates, all beside the
# viewer; the per-user settings in the local file beside it; a
# machine-wide registry of its own under the build folder (exported as ORVANE_REGISTRY_MACHINE_DIR), in
# which the implant library finds the same root.
build=$1
program_dir="$build/Viewer"
root="$build/viewer-config"
mkdir -p "$root/Tessaly/RenderingParameters" "$root/Tessaly/WindowingPresets" "$root/Tessaly/AnnotationPresets"
# The rendering catalogue the viewer ships (Viewer/RenderingParameters: the default palette and scanner
# profile). The catalogue an earlier run left becomes its older copy, which the viewer merges at its
# start (and then removes): colour sets the user made there are kept. An older copy still there was
# not merged yet (this file sourced again before a viewer started, by the other command): it is kept
# as it is, and the catalogue beside it is the shipped one this file copied.
catalogue="$root/Tessaly/RenderingParameters/RenderingConfigParameters.xml"
kept_catalogue="${catalogue%.xml}.old.xml"
if [ -f "$catalogue" ] && [ ! -e "$kept_catalogue" ]; then
  mv "$catalogue" "$kept_catalogue"
fi
cp -R "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/Viewer/RenderingParameters/." "$root/Tessaly/RenderingParameters/"
cat > "$root/Tessaly/WindowingPresets/WindowingPresetsConfig.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<WindowingPresets version="1.0">
 <ApplicationModes><ApplicationMode key="Dental" IdApplicationMode="1"/></ApplicationModes>
 <VOILuts><VOILut key="Bone" WindowCenter="1000" WindowWidth="3000" issystem="1" label="Bone"/></VOILuts>
 <Associations><Association keyApplicationMode="1" default="1" favorite="1" keyVOILut="Bone"/></Associations>
 <Defaults><Default name="VOILutsID" value="1"/></Defaults>
</WindowingPresets>
XML
cat > "$root/Tessaly/AnnotationPresets/AnnotationPresets.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<AnnotationPresets version="1.0"><Annotations/></AnnotationPresets>
XML
escaped_root=$(printf '%s' "$root" | sed 's/[\\"]/\\&/g')
escaped_burner=$(printf '%s' "$program_dir/disc-burner" | sed 's/[\\"]/\\&/g')
escaped_folder=$(printf '%s' "$program_dir" | sed 's/[\\"]/\\&/g')
# The disc-burning program beside the viewer ("Ombrel", "Target"): a disc export writes the disc in the
# machine's writer, or the image file that ORVANE_DISC_IMAGE names.
printf 'AppDataPath="%s"\n[Ombrel]\nTarget="%s"\n' "$escaped_root" "$escaped_burner" > "$program_dir/GlobalConfig.ini"
# The print application beside the viewer ("FilmComposer": its folder and its name) and the print
# templates installed beside it ("Shared", "TemplateDir"): a series of slices prints through it.
printf '[FilmComposer]\nInstallDir="%s/"\nTarget="film-composer"\n[Shared]\nTemplateDir="%s/Templates"\n' \
  "$escaped_folder" "$escaped_folder" >> "$program_dir/GlobalConfig.ini"
[ -f "$program_dir/LocalConfig.ini" ] || : > "$program_dir/LocalConfig.ini"
# The sample opens at once: the patient dialog offers no reformat step for its device family ("Others").
if ! grep -q 'm_keywordreformatActivation' "$program_dir/LocalConfig.ini"; then
  printf '%s\n' '[Tessaly/MPR]' 'MPRSpacing="1000"' \
    'm_keywordreformatActivation="Undef|false|BX3D|false|BX9P|true|PanoStar 500|false|BXC1|false|BXC2|false|BXL|false|Others|false|"' \
    >> "$program_dir/LocalConfig.ini"
fi
# The machine-wide registry of the viewer's own, under the build folder: the implant library finds the
# same root there and keeps its folder "Implant Library" in it.
export ORVANE_REGISTRY_MACHINE_DIR="$build/viewer-registry"
"$build/tools/Settings/store-setting" "Classes/VANTEL" AppDataPath "$root"


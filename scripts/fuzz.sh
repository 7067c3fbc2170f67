#!/bin/sh
# Fuzzes the readers of outside input for a bounded time each with libFuzzer (clang only) under the
# address and undefined-behaviour sanitizers, each target starting from its crafted corpus in testdata/
# (the table below). Every target runs even when an earlier one finds a fault; the script fails when any
# did.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [target ...] (default: every target of the table);
# FUZZ_JOBS caps the build's jobs (default: what the free memory allows); FUZZ_PARALLEL, how many
# targets run at once (default one).
set -eu
seconds=${1:-60}
[ $# -gt 0 ] && shift
jobs=${FUZZ_JOBS:-$(bash "$(dirname "$0")/build-jobs.sh" 1000)}
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
work="$build/fuzz-work"
jobs=${ORVANE_BUILD_JOBS:-$jobs}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: libFuzzer needs it (g++ builds the targets as corpus replayers only)" >&2
  exit 1
fi

# Target and seed folder, one a line. The seeds in the work folder are made below.
table="
CodecFuzzTarget $work/codec-seeds
DicomStreamFuzzTarget $work/stream-seeds
DicomFileAdapterFuzzTarget $work/file-adapter-seeds
DicomDirFuzzTarget $root/testdata/dicomdir-corpus
VendorDicomFuzzTarget $root/testdata/dicom-file-adapter-corpus
PixelFrameFuzzTarget $root/testdata/pixel-frame-corpus
WorkListAnswerFuzzTarget $root/testdata/worklist-answer-corpus
TiffMetadataFuzzTarget $root/testdata/tiff-metadata-corpus
TarvosFuzzTarget $root/testdata/tarvos-corpus
ArchiveServerPortFuzzTarget $root/testdata/tarvos-config-corpus
VisuXmlFuzzTarget $root/testdata/visu-xml-corpus
SoapAnswerFuzzTarget $work/soap-seeds
DataAdapterSignatureFuzzTarget $root/testdata/data-adapter-signature-corpus
DataSourceDocumentsFuzzTarget $root/testdata/data-source-documents-corpus
FilterParametersFuzzTarget $root/testdata/filter-parameters-corpus
PatientIndexFuzzTarget $root/testdata/patient-index-corpus
XmlCodecFuzzTarget $root/testdata/xml-codec-corpus
VisuEntityFuzzTarget $root/testdata/visu-entity-corpus
Object3DFuzzTarget $root/testdata/object3d-corpus
ContextDocumentsFuzzTarget $root/testdata/context-documents-corpus
LayoutDocumentsFuzzTarget $root/testdata/layout-documents-corpus
ReviewTextsFuzzTarget $root/testdata/review-texts-corpus
SliceOverlaysFuzzTarget $root/testdata/slice-overlays-corpus
GraphicObjectsDocumentFuzzTarget $root/testdata/graphic-objects-document-corpus
MeasuresNotesFuzzTarget $root/testdata/measures-notes-corpus
PlanningObjectsFuzzTarget $root/testdata/planning-objects-corpus
ClipSurfacesFuzzTarget $root/testdata/clip-surfaces-corpus
RealistDocumentsFuzzTarget $root/testdata/realist-documents-corpus
GraphicObjectsTextFuzzTarget $root/testdata/graphic-objects-corpus
ZipPackageFuzzTarget $root/testdata/zip-package-corpus
XmlListFuzzTarget $root/testdata/xml-list-corpus
ImplantCatalogueFuzzTarget $root/testdata/implant-catalogue-corpus
LibraryConfigurationFuzzTarget $root/testdata/library-configuration-corpus
UpdateServerFuzzTarget $root/testdata/update-server-corpus
PersonalArchiveFuzzTarget $root/testdata/personal-archive-corpus
DicomImageLoaderFuzzTarget $root/testdata/dicom-image-loader-corpus
VolumeReaderFuzzTarget $root/testdata/volume-reader-corpus
GconvConfigurationFuzzTarget $root/testdata/gconv-configuration-corpus
MeshDocumentsFuzzTarget $root/testdata/mesh-documents-corpus
VolumeInformationFuzzTarget $root/testdata/volume-information-corpus
Base64TextFuzzTarget $root/testdata/base64-text-corpus
MessageCatalogueFuzzTarget $root/testdata/message-catalogue-corpus
PresetFilesFuzzTarget $root/testdata/preset-files-corpus
SlicePresetsFuzzTarget $root/testdata/slice-presets-corpus
DataDefinitionsFuzzTarget $root/testdata/data-definitions-corpus
FileVersionFuzzTarget $root/testdata/file-version-corpus
StoreRecordFuzzTarget $root/testdata/store-record-corpus
CopyCommandFuzzTarget $root/testdata/copy-command-corpus
FolderListingFuzzTarget $root/testdata/folder-listing-corpus
PrintCommandFuzzTarget $root/testdata/print-command-corpus
LayoutTemplatesFuzzTarget $root/testdata/layout-templates-corpus
AnnotationTextFuzzTarget $root/testdata/annotation-text-corpus
ParameterSectionsFuzzTarget $root/testdata/parameter-sections-corpus
VeloContextFuzzTarget $root/testdata/velo-context-corpus
AnnotationXmlFuzzTarget $root/testdata/annotation-xml-corpus
OverlaySideFileFuzzTarget $root/testdata/overlay-side-file-corpus
FcOverlayReaderFuzzTarget $root/testdata/fc-overlay-reader-corpus
FcTemplateFuzzTarget $root/testdata/fc-template-corpus
"
wanted=${*:-$(echo "$table" | awk 'NF {print $1}')}
for name in $wanted; do
  echo "$table" | awk -v n="$name" '$1 == n {found = 1} END {exit !found}' ||
    { echo "unknown fuzz target '$name'" >&2; exit 2; }
done

# Every library is instrumented for coverage, AddressSanitizer and UndefinedBehaviorSanitizer, not only
# the targets; undefined behaviour stops the run as a finding (an overflowing conversion or pointer sum,
# which g++'s sanitized build of the tests does not catch).
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS="$sanitizers" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $wanted

rm -rf "$work" && mkdir -p "$work/codec-seeds" "$work/stream-seeds" "$work/soap-seeds"
mkdir -p "$work/file-adapter-seeds"
# The metadata record reads the user's tooth numbering preference: the run has a registry of its own.
export ORVANE_REGISTRY_USER_DIR="$work/registry"
# The image codecs' seeds: each crafted file behind the byte that picks its reader (0 DICOM, 1 BMP, 2 PNM).
i=0
for pair in "0:dicom" "1:bmp" "2:pnm"; do
  selector=${pair%%:*}
  for file in "$root/testdata/${pair#*:}-corpus"/*; do
    i=$((i + 1))
    { printf "\\00$selector"; cat "$file"; } > "$work/codec-seeds/seed-$i"
  done
done
# The data module's DICOM reader takes the bytes as they are: its own crafted files and the image codec's
# DICOM files are its seeds.
for corpus in dicom-stream-corpus dicom-corpus; do
  for file in "$root/testdata/$corpus"/*; do
    cp "$file" "$work/stream-seeds/$corpus-$(basename "$file")"
  done
done
# The file adapter reads the same files, and its own crafted ones besides.
for corpus in dicom-file-adapter-corpus dicom-stream-corpus dicom-corpus; do
  for file in "$root/testdata/$corpus"/*; do
    cp "$file" "$work/file-adapter-seeds/$corpus-$(basename "$file")"
  done
done

# The answer seeds carry "{ns1}" where the remote services' namespace of the build stands.
namespace=$(sed -n 's/^ORVANE_TARVOS_REMOTE_SERVICES_NAMESPACE:STRING=//p' "$build/CMakeCache.txt")
for file in "$root/testdata/soap-answer-corpus"/*; do
  sed "s|{ns1}|$namespace|g" "$file" > "$work/soap-seeds/$(basename "$file")"
done
# The SOAP run time copies an element id onto itself when it reports a duplicate (scripts/asan.supp).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}suppressions='$root/scripts/asan.supp'"
# The leaks the tests accept are accepted here too (scripts/lsan.supp): the toolkit's on a malformed record.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions='$root/scripts/lsan.supp'"

# With FUZZ_PARALLEL above one, that many targets run at once, each writing to its own log
# (fuzz-work/<target>/log); the last lines of each log follow when its batch ends.
parallel=${FUZZ_PARALLEL:-1}
status=0
batch=""
finish_batch() {
  for entry in $batch; do
    if ! wait "${entry%%:*}"; then
      status=1
      echo "FINDING in ${entry#*:}: see $work/${entry#*:}/log and $work/${entry#*:}/crashes"
    fi
    echo "== ${entry#*:}"
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/${entry#*:}/log" || true
  done
  batch=""
}
for name in $wanted; do
  seeds=$(echo "$table" | awk -v n="$name" '$1 == n {print $2}')
  target=$(find "$build" -name "$name" -type f -perm -u+x | head -n 1)
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  set -- "$target" "$work/$name/corpus" "$seeds" -max_total_time="$seconds" -rss_limit_mb=2048 \
    -malloc_limit_mb=1024 -timeout=10 -artifact_prefix="$work/$name/crashes/" -print_final_stats=1
  if [ "$parallel" -le 1 ]; then
    "$@" || status=$?
    continue
  fi
  "$@" > "$work/$name/log" 2>&1 &
  batch="$batch $!:$name"
  [ "$(echo "$batch" | wc -w)" -lt "$parallel" ] || finish_batch
done
finish_batch
exit "$status"

#!/usr/bin/env python3
"""Generates the built-in DICOM dictionary table and the attribute identifier enumeration.

The rows (tag, VR, VM, retired flag, and the names and keywords that are fixed by this system) come
from DicomDictionaryRows.tsv beside this script; the row number is the attribute identifier. A row
without a name takes the attribute's name from the DICOM registry of data elements as the GDCM
package installs it (Part6.xml, and Part7a.xml/Part7b.xml for the command group). The output is
checked in: the build never runs this script.

    python3 generate_dictionary.py [--registry /usr/share/gdcm-3.0/XML] [--out ..]
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))

VR_CODES = ["??", "AE", "AS", "AT", "CS", "DA", "DS", "DT", "FL", "FD", "IS", "LO", "LT", "OB", "OF",
            "OW", "PN", "SH", "SL", "SQ", "SS", "ST", "TM", "UI", "UL", "UN", "US", "UT", "XS", "OX",
            "SW"]
VM_CODES = ["1", "1-2", "1-3", "1-8", "1-32", "1-99", "1-n", "2", "2-n", "2-2n", "3", "3-n", "3-3n",
            "4", "6", "8", "9", "16"]
# Load steps: the last identifier of each of the nine steps.
STEP_ENDS = [243, 505, 782, 1076, 1357, 1622, 1747, 1982, 2180]


def read_rows(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            tag, vr, vm, retired, name, keyword = line.split("\t")
            m = re.fullmatch(r"\(([0-9A-F]{4}),([0-9A-F]{4})\)", tag)
            if not m:
                sys.exit("bad tag %r" % tag)
            rows.append({"group": int(m.group(1), 16), "element": int(m.group(2), 16), "vr": vr,
                         "vm": vm, "retired": retired == "1", "name": name, "keyword": keyword})
    return rows


def read_registry(folder):
    names = {}
    for file_name in ("Part7a.xml", "Part7b.xml", "Part6.xml"):
        path = os.path.join(folder, file_name)
        text = open(path, encoding="utf-8").read()
        # The command parts are entity fragments without a root element.
        text = re.sub(r"<\?xml[^>]*\?>", "", text)
        text = re.sub(r"<!DOCTYPE.*?\]>", "", text, flags=re.S)
        text = re.sub(r"&part7[ab];", "", text)
        root = ET.fromstring("<root>" + text + "</root>")
        for entry in root.iter("entry"):
            group = entry.get("group").upper().replace("XX", "00")
            element = entry.get("element").upper().replace("XX", "00")
            name = entry.get("name")
            if name is None or not re.fullmatch(r"[0-9A-F]{4}", group + "") or not re.fullmatch(
                    r"[0-9A-F]{4}", element):
                continue
            names.setdefault((int(group, 16), int(element, 16)), name)
    return names


def plain_text(name):
    # The dictionary holds plain narrow text: the micro sign is written as a plain u.
    name = name.replace("\u00b5", "u").replace("\u03bc", "u")
    name = name.replace("\u2019", "'")
    if any(ord(c) > 127 for c in name):
        sys.exit("non-ASCII name %r" % name)
    return name.strip()


def keyword_of(name):
    text = name.replace("(s)", "s").replace("&", " And ").replace("'", "")
    words = re.split(r"[ \-/,()]+", text)
    out = "".join(w[:1].upper() + w[1:] for w in words if w)
    return re.sub(r"[^A-Za-z0-9_]", "", out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--registry", default="/usr/share/gdcm-3.0/XML")
    parser.add_argument("--out", default=os.path.join(HERE, ".."))
    args = parser.parse_args()

    rows = read_rows(os.path.join(HERE, "DicomDictionaryRows.tsv"))
    registry = read_registry(args.registry)
    if len(rows) != STEP_ENDS[-1] + 1:
        sys.exit("expected %d rows, found %d" % (STEP_ENDS[-1] + 1, len(rows)))

    for row in rows:
        if not row["name"]:
            key = (row["group"], row["element"])
            if key not in registry:
                sys.exit("no registry name for (%04X,%04X)" % key)
            row["name"] = registry[key]
        row["name"] = plain_text(row["name"])
        if not row["keyword"]:
            if row["name"] == "Group Length":
                row["keyword"] = "GroupLength_%04X" % row["group"]
            else:
                row["keyword"] = keyword_of(row["name"])
        if row["vr"] not in VR_CODES or row["vm"] not in VM_CODES:
            sys.exit("bad VR or VM in row %r" % row)

    # Two attributes of one name would make two enumerators of one name: the retired one of a pair
    # is marked _RET, otherwise each takes its group as suffix.
    by_keyword = {}
    for row in rows:
        by_keyword.setdefault(row["keyword"], []).append(row)
    for keyword, same in by_keyword.items():
        if len(same) < 2:
            continue
        retired = [r for r in same if r["retired"]]
        private = [r for r in same if r["group"] % 2 == 1]
        if private and len(same) - len(private) == 1:
            # The standard attribute keeps its keyword; the private one of the same name takes its group.
            for r in private:
                r["keyword"] = "%s_%04X" % (keyword, r["group"])
        elif len(same) == 2 and len(retired) == 1:
            retired[0]["keyword"] = keyword + "_RET"
        else:
            for r in same:
                r["keyword"] = "%s_%04X" % (keyword, r["group"])
    keywords = [r["keyword"] for r in rows]
    if len(set(keywords)) != len(keywords):
        sys.exit("keywords still not unique")
    tags = [(r["group"], r["element"]) for r in rows]
    if len(set(tags)) != len(tags):
        sys.exit("tags not unique")

    header = os.path.join(args.out, "DicomAttributeId.h")
    with open(header, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/generate_dictionary.py from tools/DicomDictionaryRows.tsv: do not edit.\n")
        f.write("#pragma once\n\n#include <cstdint>\n\n")
        f.write("namespace Orvane {\nnamespace DataModule {\nnamespace DataAdapterModule {\n"
                "namespace DicomCodecModule {\n\n")
        f.write("// The identifiers live in a namespace of their own so that the enumerators do not crowd the\n"
                "// codec namespace; write them as DicomAttributeId::PatientsName.\n")
        f.write("namespace DicomAttributeIds {\n\n")
        f.write("// The dense identifier of a DICOM attribute: the row number of the attribute in the\n"
                "// dictionary; 0 is the entry \"Unknown\".\n")
        f.write("enum DicomAttributeId : std::int32_t {\n")
        for i, row in enumerate(rows):
            f.write("    %s = %d, // (%04X,%04X)\n" % (row["keyword"], i, row["group"], row["element"]))
        f.write("};\n\n")
        f.write("constexpr std::int32_t DicomAttributeIdCount = %d;\n\n" % len(rows))
        f.write("} // namespace DicomAttributeIds\n\n")
        f.write("using DicomAttributeIds::DicomAttributeId;\nusing DicomAttributeIds::DicomAttributeIdCount;\n\n")
        f.write("} // namespace DicomCodecModule\n} // namespace DataAdapterModule\n} // namespace DataModule\n"
                "} // namespace Orvane\n")

    source = os.path.join(args.out, "DicomDictionaryTable.cpp")
    with open(source, "w", encoding="utf-8") as f:
        f.write("// Generated by tools/generate_dictionary.py from tools/DicomDictionaryRows.tsv: do not edit.\n")
        f.write("#include \"Dictionary/DicomDictionaryTable.h\"\n\n")
        f.write("namespace Orvane {\nnamespace DataModule {\nnamespace DataAdapterModule {\n"
                "namespace DicomCodecModule {\n\n")
        f.write("const DicomDictionaryRow DicomDictionaryRows[DicomDictionaryRowCount] = {\n")
        for row in rows:
            name = row["name"].replace("\\", "\\\\").replace('"', '\\"')
            f.write('    {0x%04X%04Xu, "%s", %d, %d, %s, "%s"},\n'
                    % (row["group"], row["element"], name, VR_CODES.index(row["vr"]),
                       VM_CODES.index(row["vm"]), "true" if row["retired"] else "false", row["keyword"]))
        f.write("};\n\n")
        f.write("const std::int32_t DicomDictionaryStepEnds[DicomDictionaryStepCount] = {%s};\n\n"
                % ", ".join(str(e) for e in STEP_ENDS))
        f.write("} // namespace DicomCodecModule\n} // namespace DataAdapterModule\n} // namespace DataModule\n"
                "} // namespace Orvane\n")


if __name__ == "__main__":
    main()

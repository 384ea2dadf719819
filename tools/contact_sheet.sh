#!/bin/sh
# One PNG of every generated picture with its name: tools/contact_sheet.sh [build dir] [out.png]
set -e
build=${1:-build}
out=${2:-$build/contact_sheet.png}
QT_QPA_PLATFORM=offscreen "$build/bin/resgen" --contact-sheet "$build/Resources" "$out"

#!/usr/bin/env bash
# Runs the freedesktop validators on the desktop entry, the AppStream data and the file type package.
# Usage: validate.sh RESOURCES_DIR SCRATCH_DIR
set -euo pipefail
res=$1
scratch=$2
id=org.example.murvelmate
status=0

# desktop-file-validate exits 0 on hints and warnings too; any remark counts as a failure here.
out=$(desktop-file-validate "$res/$id.desktop" 2>&1) || status=1
[ -z "$out" ] || { echo "$out"; status=1; }
echo "desktop-file-validate $id.desktop: ${out:-clean}"
# Docks match windows to the entry by class: Qt names the class after the application, murvelmate.
grep -qx 'StartupWMClass=murvelmate' "$res/$id.desktop" || { echo "no StartupWMClass=murvelmate"; status=1; }

# No URL to reach, so it passes without --no-net, as a software centre would check it.
appstreamcli validate --pedantic "$res/$id.metainfo.xml" || status=1

# The MIME package must compile, and the database built from it alone must hold the glob and both tags.
rm -rf "$scratch"
mkdir -p "$scratch/packages"
cp "$res/$id.xml" "$scratch/packages/"
# With the scratch folder on the search path it compiles silently, so any remark is a fault.
if XDG_DATA_HOME=$(dirname "$scratch") update-mime-database "$scratch" 2>&1 | grep .; then status=1; fi
grep -qx 'application/x-murvel-puzzle:\*\.murv' "$scratch/globs" || { echo "no *.murv glob"; status=1; }
for tag in murx murv; do
  grep -aq "$tag" "$scratch/magic" || { echo "no magic $tag"; status=1; }
done
[ $status -eq 0 ] && echo "validators: clean"
exit $status

#!/usr/bin/env bash
# Makes the NSIS installer of a folder with quimbel.exe and what it needs:
#   windows-installer.sh FOLDER VERSION LICENCE-PAGE.txt OUT.exe
# With QUIMBEL_SIGN_PKCS12 set the installer and its uninstaller are signed. Every file
# keeps its time in the installer: the caller sets them (SOURCE_DATE_EPOCH).
set -euo pipefail
folder=$(realpath "$1") version=$2 licence=$(realpath "$3") out=$(realpath -m "$4")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The installer's File lines and the uninstaller's Delete lines, from the same list.
files=$work/files.nsh removals=$work/removals.nsh
(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) | while read -r file; do
  dir=$(dirname "$file")
  [ "$dir" = . ] && dir= || dir="\\${dir//\//\\}"
  echo "SetOutPath \"\$INSTDIR$dir\""
  echo "File \"$folder/$file\""
  echo "Delete \"\$INSTDIR\\${file//\//\\}\"" >&3
done >"$files" 3>"$removals"
echo 'SetOutPath "$INSTDIR"' >>"$files"
(cd "$folder" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) | while read -r dir; do
  echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
done >>"$removals"
# NSIS shows a text file's umlauts right when it is UTF-16 with its byte-order mark.
{ printf '\xff\xfe'; sed 's/$/\r/' "$licence" | iconv -f UTF-8 -t UTF-16LE; } >"$work/licence.txt"

sign=()
[ -n "${QUIMBEL_SIGN_PKCS12:-}" ] && sign=(-DSIGN="bash \"$here/scripts/windows-sign.sh\"")
rm -f "$out"
makensis -V2 -DVERSION="$version" -DFILES="$files" -DREMOVALS="$removals" \
  -DLICENSE="$work/licence.txt" -DSIZE_KB="$(du -sk --apparent-size "$folder" | cut -f1)" \
  -DICON="$here/data/windows/quimbel.ico" -DOUTFILE="$out" "${sign[@]}" "$here/data/windows/quimbel.nsi"

#!/bin/sh
# Runs one desktop validator on an installed file; any remark fails, a missing tool skips.
tool=$1
file=$2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "SKIP: $tool is not installed"
  exit 77
fi
case $tool in
  desktop-file-validate) out=$(desktop-file-validate "$file" 2>&1) ;;
  # --no-net: the result must not hang on whether the homepage answers from here.
  appstreamcli) out=$(appstreamcli validate --pedantic --no-net "$file" 2>&1) ;;
  *) echo "unknown validator $tool"; exit 2 ;;
esac
rc=$?
printf '%s\n' "$out"
# appstreamcli closes with a success line; anything before it is a remark. Allowed are
# the capital in the reverse-DNS id, which the icons and the launcher share, and the one
# note each appstream release makes on the developer's name, given in the old form for
# 0.16 (Debian 12) and in the new one for 1.0 (Debian 13).
remarks=$(printf '%s\n' "$out" | grep -v -e '^$' -e 'Validation was successful' \
  -e '^P: de\.quimbel\.Quimbel:[0-9]*: cid-contains-uppercase-letter de\.quimbel\.Quimbel$' \
  -e '^I: de\.quimbel\.Quimbel:[0-9]*: unknown-tag developer$' \
  -e '^I: de\.quimbel\.Quimbel:[0-9]*: developer-name-tag-deprecated$')
if [ "$rc" -ne 0 ] || [ -n "$remarks" ]; then
  echo "FAIL: $tool on $file"
  exit 1
fi
echo "$tool: $file is valid"

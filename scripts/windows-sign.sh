#!/usr/bin/env bash
# Signs a Windows program in place (Authenticode, SHA-256) with the certificate and key in
# QUIMBEL_SIGN_PKCS12 (a .p12 file) and its password QUIMBEL_SIGN_PASSWORD:
#   windows-sign.sh FILE.exe
# Without QUIMBEL_SIGN_PKCS12 it fails: whoever calls it decides whether to sign.
set -euo pipefail
file=$1
: "${QUIMBEL_SIGN_PKCS12:?no certificate to sign with}"
run=$(mktemp -d)
trap 'rm -rf "$run"' EXIT
# The password through a file, not the command line that every process can read.
(umask 077 && printf '%s' "${QUIMBEL_SIGN_PASSWORD:-}" >"$run/password")
osslsigncode sign -pkcs12 "$QUIMBEL_SIGN_PKCS12" -readpass "$run/password" -h sha256 \
  -n Quimbel -in "$file" -out "$run/signed.exe" >"$run/log" 2>&1 || { cat "$run/log" >&2; exit 1; }
cat "$run/signed.exe" >"$file"

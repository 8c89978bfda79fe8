#!/usr/bin/env bash
# Each file has a valid Authenticode signature, SHA-256, by the certificate given:
#   verify_signature.sh CERT.pem FILE.exe...
set -euo pipefail
cert=$1
shift
# The signer's own certificate, not merely one the CA file trusts.
leaf=sha256:$(openssl x509 -in "$cert" -outform DER | sha256sum | cut -d' ' -f1)
for file in "$@"; do
  if ! report=$(osslsigncode verify -CAfile "$cert" -require-leaf-hash "$leaf" -in "$file" 2>&1); then
    echo "signature: $file: $report" >&2
    exit 1
  fi
  grep -q "Message digest algorithm *: SHA256" <<<"$report" || { echo "signature: $file is not SHA-256: $report" >&2; exit 1; }
  echo "signature: $(basename "$file"): $(grep -m1 'Signature verification' <<<"$report")"
done

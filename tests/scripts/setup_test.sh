#!/usr/bin/env bash
# scripts/setup.sh on a made-up machine: which apt and sudo calls it makes, what it says, how it ends.
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fake=$work/bin
mkdir -p "$fake"

# Stand-ins for the system's tools. Each call is written to $CALLS. A package is
# installed unless FAKE_MISSING names it, and in the archive unless FAKE_ABSENT does.
cat >"$fake/id" <<'STUB'
#!/bin/sh
echo "$FAKE_UID"
STUB
cat >"$fake/dpkg-query" <<'STUB'
#!/bin/sh
for p in $FAKE_MISSING; do [ "$p" = "$3" ] && exit 1; done
printf 'install ok installed'
STUB
cat >"$fake/apt-cache" <<'STUB'
#!/bin/sh
case $1 in
  policy) echo ' 500 http://deb.example/debian trixie/main amd64 Packages' ;;
  show) for p in $FAKE_ABSENT; do [ "$p" = "$3" ] && exit 100; done
        echo "Package: $3" ;;
esac
STUB
cat >"$fake/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
STUB
# FAKE_SUDO=password: every use asks for a password, which -n refuses and a
# prompt would wait for; FAKE_SUDO=free: it runs the command.
cat >"$fake/sudo" <<'STUB'
#!/bin/sh
echo "sudo $*" >>"$CALLS"
if [ "$1" != -n ]; then echo prompt >>"$CALLS"; exit 1; fi
[ "$FAKE_SUDO" = free ] || { echo 'sudo: a password is required' >&2; exit 1; }
shift
exec "$@"
STUB
chmod +x "$fake"/*

failures=0
# check NAME EXPECTED-STATUS GREP-PATTERN-OF-CALLS... : "!" before a pattern means it must not occur.
run() {
  local name=$1 expected=$2
  shift 2
  export CALLS=$work/$name.calls
  : >"$CALLS"
  local status=0
  PATH="$fake:$PATH" bash "$setup" "${PROFILE:-test}" >"$work/$name.out" 2>&1 </dev/null || status=$?
  local ok=1
  [ "$status" -eq "$expected" ] || { echo "$name: ended with $status, not $expected"; ok=0; }
  local check
  for check in "$@"; do
    case $check in
      calls!*) ! grep -q -- "${check#calls!}" "$CALLS" || { echo "$name: called ${check#calls!}"; ok=0; } ;;
      calls:*) grep -q -- "${check#calls:}" "$CALLS" || { echo "$name: did not call ${check#calls:}"; ok=0; } ;;
      once:*) [ "$(grep -c -- "${check#once:}" "$work/$name.out")" -eq 1 ] \
                || { echo "$name: did not say once: ${check#once:}"; ok=0; } ;;
    esac
  done
  if [ $ok -eq 0 ]; then
    failures=$((failures + 1))
    echo "--- $name said:"; cat "$work/$name.out"; echo "--- $name called:"; cat "$CALLS"
  else
    echo "ok: $name"
  fi
}

# A user outside sudoers: no prompt and no apt, the command once; only a required package stops.
FAKE_UID=1000 FAKE_SUDO=password FAKE_ABSENT='' FAKE_MISSING="fonts-arkpandora xvfb" \
  run password_sudo_optional 0 'calls!prompt' 'calls!apt-get' \
      'once:apt-get install --no-install-recommends fonts-arkpandora xvfb$'
FAKE_UID=1000 FAKE_SUDO=password FAKE_ABSENT='' FAKE_MISSING="cmake xvfb" \
  run password_sudo_required 1 'calls!prompt' 'calls!apt-get' \
      'once:apt-get install --no-install-recommends cmake xvfb$' 'once:stopped, the build needs cmake'
# A sudo that needs no password installs through it, without asking.
FAKE_UID=1000 FAKE_SUDO=free FAKE_ABSENT='' FAKE_MISSING="xvfb" \
  run free_sudo 0 'calls!prompt' 'calls:apt-get .* update' 'calls:apt-get .* install .* xvfb$'
# An optional package the archive lacks is named and costs nothing, not even an update.
FAKE_UID=0 FAKE_SUDO=password FAKE_ABSENT=fonts-arkpandora FAKE_MISSING=fonts-arkpandora \
  run absent_optional 0 'calls!apt-get' 'once:fonts-arkpandora is not in this system'"'"'s archive'
# Next to one that is there, only the one that is there is installed.
FAKE_UID=0 FAKE_SUDO=password FAKE_ABSENT=fonts-arkpandora FAKE_MISSING="fonts-arkpandora xvfb" \
  run absent_and_present 0 'calls:apt-get .* install .* xvfb$' 'calls!install.*fonts-arkpandora'
# For Windows everything is required: wine missing stops it, with the command once and no prompt.
PROFILE=windows FAKE_UID=1000 FAKE_SUDO=password FAKE_ABSENT='' FAKE_MISSING="wine osslsigncode" \
  run windows_password_sudo 1 'calls!prompt' 'calls!apt-get' \
      'once:apt-get install --no-install-recommends osslsigncode wine$' 'once:stopped, the build needs osslsigncode wine'
PROFILE=windows FAKE_UID=0 FAKE_SUDO=password FAKE_ABSENT='' FAKE_MISSING="nsis" \
  run windows_root 0 'calls:apt-get .* install .* nsis$'

[ $failures -eq 0 ]

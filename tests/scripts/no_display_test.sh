#!/usr/bin/env bash
# The game without a display: one line in German and English and exit status 1, no abort;
# Qt's own messages with QT_DEBUG_PLUGINS, and held ones after a platform that starts.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=${1:?usage: no_display_test.sh PROGRAM}
no_display='quimbel: Kein Bildschirm gefunden; starten Sie das Spiel in einer Desktop-Sitzung oder setzen Sie QT_QPA_PLATFORM. / No display found; start the game from a desktop session, or set QT_QPA_PLATFORM.'
failed=0

# check NAME STATUS only|has TEXT ENV... -- ARGS...: the program under exactly ENV (no more)
# exits with STATUS and prints TEXT as its only line, or among others.
check() {
  local name=$1 status=$2 mode=$3 text=$4 environment=() output got
  shift 4
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  output=$(timeout 2 env -i "${environment[@]}" "$program" "$@" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ]; then
    echo "FAIL $name: exit status $got, not $status; it printed:"; echo "$output"; failed=1
  elif [ "$mode" = only ] && [ "$(printf '%s\n' "$output" | grep -v '^$')" != "$text" ]; then
    echo "FAIL $name: it printed, not the one line:"; echo "$output"; failed=1
  elif ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL $name: the output lacks: $text"; echo "$output"; failed=1
  else
    echo "ok $name"
  fi
}

check "empty environment" 1 only "$no_display" --
check "a display that is not there" 1 only "$no_display" DISPLAY=:59999 --
check "an X11 platform without a display" 1 only "$no_display" -- -platform xcb
platforms=$(QT_QPA_PLATFORM=offscreen QT_DEBUG_PLUGINS=1 timeout 2 "$program" -platform nosuch 2>&1 |
  sed -n 's/^Available platform plugins are: \(.*\)\.$/\1/p')
if [ -z "$platforms" ]; then
  echo "FAIL: Qt did not name its platforms with QT_DEBUG_PLUGINS"; failed=1
fi
check "a platform there is not" 1 only \
  "quimbel: Die Plattform \"nosuch\" gibt es nicht, vorhanden sind: $platforms. / There is no platform \"nosuch\"; there are: $platforms." \
  -- -platform nosuch
check "QT_QPA_PLATFORM names one there is not" 1 only \
  "quimbel: Die Plattform \"nosuch\" gibt es nicht, vorhanden sind: $platforms. / There is no platform \"nosuch\"; there are: $platforms." \
  QT_QPA_PLATFORM=nosuch --
# Qt's own diagnostics stay at hand; the game's line still ends them.
check "Qt's messages with QT_DEBUG_PLUGINS" 1 has "no Qt platform plugin could be initialized" QT_DEBUG_PLUGINS=1 --
check "the game's line with QT_DEBUG_PLUGINS" 1 has "$no_display" QT_DEBUG_PLUGINS=1 --
# A platform that starts: the game runs on (until timeout stops it), and what Qt said on
# the way there is not lost.
check "a start after a platform there is not" 124 has 'Could not find the Qt platform plugin "nosuch"' \
  'QT_QPA_PLATFORM=nosuch;offscreen' --
exit $failed

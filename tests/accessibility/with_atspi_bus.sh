#!/bin/sh
# Runs a command on a private session bus with its own AT-SPI bus, as a screen
# reader's desktop has them, with Qt's bridge to it switched on; skips (77)
# where dbus-run-session or the AT-SPI bus launcher is missing. Run it under
# an X server (tests/window/with_xvfb.sh).
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate && break
done
if [ -z "$launcher" ]; then
  echo "SKIP: at-spi2-core (at-spi-bus-launcher) is not installed"
  exit 77
fi
if ! command -v dbus-run-session >/dev/null 2>&1; then
  echo "SKIP: dbus (dbus-run-session) is not installed"
  exit 77
fi
if [ -z "${QUIMBEL_ON_PRIVATE_BUS:-}" ]; then
  QUIMBEL_ON_PRIVATE_BUS=1 exec dbus-run-session -- sh "$0" "$@"
fi
# Inside the private session: the launcher owns org.a11y.Bus and starts the
# AT-SPI bus and its registry on the first request.
"$launcher" --launch-immediately >/dev/null 2>&1 &
launcherPid=$!
trap 'kill "$launcherPid" 2>/dev/null; wait "$launcherPid" 2>/dev/null' EXIT
busUp() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}
. "$(dirname "$0")/../window/wait_for.sh"
if ! wait_for "$launcherPid" busUp; then
  echo "SKIP: the AT-SPI bus did not start"
  exit 77
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
# GTK_MODULES and NO_AT_BRIDGE from the caller's desktop must not switch the bridge off.
unset NO_AT_BRIDGE
"$@"

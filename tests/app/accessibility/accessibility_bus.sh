# Shared by the accessibility tests (sourced): starts the accessibility bus of at-spi2-core in
# the private session bus, and makes Qt programs talk to it without a desktop asking for it.
start_accessibility_bus() {
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "the accessibility bus did not start" >&2
  return 1
}

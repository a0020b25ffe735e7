# For the smoke runs in other languages: xdotool's search by name does not match letters
# outside ASCII, so a window is found by comparing each visible window's whole name.
# Source it after tests/smoke/xsession.sh, whose find_window (and the waits that use it)
# it replaces.
find_window() {
  local id
  for id in $(x xdotool search --onlyvisible --name . 2>/dev/null); do
    if [ "$(x xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

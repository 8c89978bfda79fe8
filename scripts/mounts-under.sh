# Sourced by test-on-debian.sh: mounted_under PATH [MOUNTINFO] prints the mount points at or
# under PATH and succeeds when there is one. MOUNTINFO is /proc/self/mountinfo unless given.
# mountinfo writes a space, tab, newline and backslash in a path as \040, \011, \012 and \134,
# so its paths are decoded before they are compared; PATH is made absolute and free of
# symbolic links first, as mountinfo's paths are.
mounted_under() {
  local path
  path=$(realpath -m -- "$1") || return 2
  MOUNTED_UNDER=$path awk '
    function decode(s,   out, i, code) {
      out = ""
      while ((i = index(s, "\\")) > 0) {
        code = substr(s, i + 1, 3)
        if (code ~ /^[0-7][0-7][0-7]$/) {
          out = out substr(s, 1, i - 1) sprintf("%c", substr(code, 1, 1) * 64 + substr(code, 2, 1) * 8 + substr(code, 3, 1))
          s = substr(s, i + 4)
        } else {
          out = out substr(s, 1, i)
          s = substr(s, i + 1)
        }
      }
      return out s
    }
    BEGIN { path = ENVIRON["MOUNTED_UNDER"]; under = (path == "/" ? "/" : path "/") }
    {
      point = decode($5)
      if (point == path || index(point, under) == 1) { print point; found = 1 }
    }
    END { exit !found }' "${2:-/proc/self/mountinfo}"
}

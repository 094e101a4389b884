# Sourced by the Wine tests that are shell scripts.
# waits_for SECONDS COMMAND...: polls until the command succeeds; false when time runs out first.
waits_for() {
  local bound=$1 i
  shift
  for ((i = 0; i < bound * 10; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

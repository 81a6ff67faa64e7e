# Shared by the shell tests of inkmeadow-invoke; source it with the program's
# path in $1. Gives the test a fresh configuration folder and `expect`.
set -u
invoke=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home
unset INKMEADOW_DATA_ROOT
failures=0

# expect EXIT_STATUS OUTPUT_PATTERN COMMAND [JSON]
# The JSON "-" is read from standard input, which the caller redirects. Also
# answers 1 on a failure, for calls inside a subshell.
expect() {
  local status=$1 pattern=$2
  shift 2
  local output actual
  output=$("$invoke" "$@")
  actual=$?
  if [[ $actual -ne $status || ! $output =~ $pattern ]]; then
    echo "FAIL: $*"
    echo "  status $actual, output: ${output:0:400}"
    echo "  wanted $status, output matching: $pattern"
    failures=$((failures + 1))
    return 1
  fi
}

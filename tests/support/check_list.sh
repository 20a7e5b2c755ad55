# For the scripts that go through a list of checks and report every one
# that fails, not only the first: a scratch folder in work, fail to note a
# failure, and all_held to end with the verdict.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# all_held MESSAGE: prints MESSAGE when no check failed; the exit code says
# whether none did.
all_held() {
    [ "$failures" -eq 0 ] && echo "$1"
    [ "$failures" -eq 0 ]
}

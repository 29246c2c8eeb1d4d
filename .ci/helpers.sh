# Shell helpers shared by the CI scripts and tools/release; sourced, not run.

# Prints the project's version, from the project() line of CMakeLists.txt in the given folder.
project_version() {
    sed -n 's/^project(tavrel VERSION \([0-9.]*\).*/\1/p' "$1/CMakeLists.txt"
}

# Exits with a failure, naming who ran the tests, when a test log shows a test that was skipped
# or did not run, or that no test was found.
fail_if_skipped() {
    local log=$1 who=$2
    if grep -E '\*\*\*Skipped|Not Run|did not run|No tests were found' "$log"; then
        echo "$who: tests were skipped" >&2
        exit 1
    fi
}

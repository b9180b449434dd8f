# What bench/startup and bench/x_keys share, sourced by both: the build they measure, and
# private X servers. Each server picks a display no other server holds (-displayfd), so runs
# beside other work on the machine never meet; every server and session bus started here
# is ended, by its process id, when the script exits.

bench_servers=()

bench_end_servers() {
    local pid
    for pid in "${bench_servers[@]}"; do kill "$pid" 2>/dev/null || true; done
    bench_servers=()
}

# Sets `build` to the folder to measure. A folder given is used as it is; without one the
# release preset is configured with the benchmarks on (the preset alone may leave them out)
# and what the benchmarks need is built. CMAKE_BUILD_PARALLEL_LEVEL limits the build's jobs.
bench_find_build() {
    local repository=$1 given=$2
    shift 2
    if [[ -n "$given" ]]; then
        build=$(cd "$given" && pwd)
        return
    fi
    build="$repository/build-release"
    echo "Building the release preset with the benchmarks into $build ..." >&2
    cmake --preset release -S "$repository" -DPLINKETY_BENCHMARKS=ON >"$scratch/configure.log" 2>&1 ||
        { cat "$scratch/configure.log" >&2; exit 1; }
    cmake --build "$build" --target "$@" >"$scratch/build.log" 2>&1 ||
        { tail -40 "$scratch/build.log" >&2; exit 1; }
}

# Starts Xvfb with one screen of $1 (WIDTHxHEIGHT) and a black root, so a window its program
# has not drawn yet shows black; exports DISPLAY and sets `server_pid`.
bench_start_xvfb() {
    local screen=$1 answer="$scratch/display.$1"
    command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/install-deps installs it)." >&2; exit 1; }
    : >"$answer" # made before the server, so the wait below never reads a missing file
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -br \
        3>"$answer" >"$scratch/xvfb.$screen.log" 2>&1 &
    server_pid=$!
    bench_servers+=("$server_pid")
    local number=""
    for _ in $(seq 200); do
        number=$(tr -d '[:space:]' <"$answer")
        [[ -n "$number" ]] && break
        kill -0 "$server_pid" 2>/dev/null || { cat "$scratch/xvfb.$screen.log" >&2; exit 1; }
        sleep 0.05
    done
    [[ -n "$number" ]] || { echo "Xvfb did not report a display within ten seconds." >&2; exit 1; }
    export DISPLAY=":$number"
}

# A session bus of the run's own, as a desktop has, so no start pays for D-Bus starting one
# (the first Qt program on a display without a bus would, and the ones after it would not).
bench_start_session_bus() {
    command -v dbus-daemon >/dev/null || return 0
    local answer
    answer=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 0
    export DBUS_SESSION_BUS_ADDRESS=${answer%%$'\n'*}
    bench_servers+=("${answer##*$'\n'}")
}

#!/usr/bin/env bash
# Exit's cost on a real X server, the second watch beside plinkety_exit_bench: the built
# program, copied with its data into a folder of its own, starts with no history, one year or
# ten years of it (flushed to the disk first), is taken past the About box by Enter, and
# Exit's Alt+X is typed; timed from the key until the process has ended. The starts go one
# after another in a shuffled order. Prints each history's median and 90th percentile in ms.
#
# usage: bench/exit_on_x.sh BUILD-FOLDER [RUNS]
set -euo pipefail
for tool in Xvfb xdotool shuf; do
    command -v "$tool" >/dev/null || { echo "Skipped: $tool is not installed."; exit 77; }
done
build=$(cd "$1" && pwd)
runs=${2:-10}

scratch=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [[ -n "$program_pid" ]]; then kill "$program_pid" 2>/dev/null || true; fi
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$scratch"
}
trap cleanup EXIT

for years in 1 10; do
    mkdir -p "$scratch/years-$years"
    "$build/bench/plinkety_exit_bench" --history "$scratch/years-$years" "$years"
done
program=$scratch/program
mkdir -p "$program"
cp "$build/plinkety" "$build"/{key.dat,plinkety.ini,ding.wav,uhoh.wav,tada.wav,plinkety.hlp} \
    "$program/"

: >"$scratch/display" # made before the server, so the wait below never reads a missing file
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    number=$(tr -d '[:space:]' <"$scratch/display")
    [[ -n "$number" ]] && break
    sleep 0.05
done
export DISPLAY=":$number"

focus_window() {
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    xdotool windowfocus --sync "$window"
}

# Prints the microseconds from Alt+X to the end of one run with `years` of history.
one_exit() {
    local years=$1
    rm -f "$program"/progress.sqlite* "$program"/plinkety.ini.*
    if [[ $years -gt 0 ]]; then
        cp "$scratch/years-$years/progress.sqlite" "$program/progress.sqlite"
        sync "$program/progress.sqlite"
    fi
    SDL_AUDIODRIVER=dummy "$program/plinkety" >/dev/null 2>&1 &
    program_pid=$!
    focus_window "About Plinkety"
    xdotool key Return
    focus_window "Plinkety"
    sleep 0.3
    local start end
    start=$(date +%s%N)
    xdotool key alt+x
    wait "$program_pid"
    end=$(date +%s%N)
    program_pid=""
    echo $(((end - start) / 1000))
}

for years in $(for _ in $(seq "$runs"); do printf '0\n1\n10\n'; done | shuf); do
    echo "$years $(one_exit "$years")" >>"$scratch/times"
done
printf '%-6s %10s %10s\n' years p50_ms p90_ms
for years in 0 1 10; do
    awk -v y="$years" '$1 == y { print $2 }' "$scratch/times" | sort -n |
        awk -v y="$years" '{ t[NR] = $1 } END {
            printf "%-6s %10.1f %10.1f\n", y, t[int((NR + 1) / 2)] / 1000, t[int(NR * 0.9 + 0.5)] / 1000 }'
done

#!/usr/bin/env bash
# Builds the workbench and starts Quarel and Morvane side by side.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Both programs are X11 programs, and Qt ends one that finds no display with an abort: say so
# before anything is installed or built. xdpyinfo (x11-utils) asks the display; on a bare
# machine it comes with the packages, so a display named but not answering is found then.
no_display() {
    local xvfb='X server (Xvfb, for one that nobody sees: "Xvfb :1 &" then "DISPLAY=:1 ./scripts/run.sh").'
    if ! command -v Xvfb >/dev/null; then
        # Xvfb comes with the packages that run.sh installs only once it has a display.
        xvfb='X server. For one that nobody sees, Xvfb is not installed here yet: "./scripts/install-deps.sh"
installs it with the rest of what run.sh needs; then "Xvfb :1 &" and "DISPLAY=:1 ./scripts/run.sh".'
    fi
    cat >&2 <<TEXT
run.sh: $1, and Quarel and Morvane need one to show their windows.
Run run.sh in a terminal of a desktop session, over "ssh -X", or with DISPLAY naming a running
$xvfb
TEXT
    exit 1
}
check_display() {
    [ -n "${DISPLAY:-}" ] || no_display "no X display is set (DISPLAY is empty)"
    if command -v xdpyinfo >/dev/null && ! xdpyinfo >/dev/null 2>&1; then
        no_display "the X display DISPLAY=$DISPLAY does not answer this user"
    fi
}
check_display
"$root/scripts/install-deps.sh"
check_display

# A folder of its own: the test scripts build theirs with other options.
build="$root/build/run"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DWB_SANITIZE=OFF -DWB_BUILD_TESTS=OFF -DWB_BUILD_BENCH=OFF -DWB_BUILD_FUZZ=OFF -DWB_S7_PEER=OFF >/dev/null
cmake --build "$build" --target quarel morvane

# Each program keeps its own config.cfg in the folder it starts in, so each gets a folder.
work="${WORKBENCH_DIR:-$HOME/.local/share/plc-workbench}"
mkdir -p "$work/quarel/examples" "$work/morvane/examples"
# Our examples: a program with its data block and configuration, and the scene that goes with it.
cp -n "$root"/examples/*.awl "$root"/examples/*.db1 "$root"/examples/*.cfg "$work/quarel/examples/" 2>/dev/null || true
cp -n "$root"/examples/*.sim "$work/morvane/examples/" 2>/dev/null || true
# Morvane greets a start without its config.cfg with a box; give it the file its settings
# dialog ("Beállítások", "Mentés") writes with the default settings.
if [ ! -e "$work/morvane/config.cfg" ]; then
    printf '%s' 'Morvane*  1* 50*  1*  0*  1*  0*  1*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0*  0$$$' \
        >"$work/morvane/config.cfg"
fi

# Side by side: Quarel on the left half of the screen, Morvane on the right.
quarel_args=()
morvane_args=()
if command -v xwininfo >/dev/null; then
    read -r width height < <(xwininfo -root | awk '/^  Width:/ {w=$2} /^  Height:/ {h=$2} END {print w, h}')
    if [ -n "${width:-}" ] && [ -n "${height:-}" ]; then
        half=$((width / 2))
        tall=$((height - 80))
        quarel_args=(-geometry "$((half - 10))x${tall}+0+0")
        morvane_args=(-geometry "$((width - half - 10))x${tall}+${half}+0")
    fi
fi

cat <<'TEXT'
Quarel: Program > Load Program..., tick All, choose examples/conveyor.awl; then
        PLC > Interchange Input/Output.
Morvane: Fájl > Megnyitás..., choose examples/conveyor-line.sim; then Üzemmód > Szimuláció and
        Indítás. Press START (green) and STOP (red) with the mouse; see examples/README.md.
TEXT
(cd "$work/quarel" && exec "$build/quarel/quarel" "${quarel_args[@]}") &
quarel=$!
(cd "$work/morvane" && exec "$build/morvane/morvane" "${morvane_args[@]}") &
morvane=$!
wait "$quarel" "$morvane"

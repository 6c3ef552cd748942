#!/bin/sh
# with-window-manager.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
#
# Runs COMMAND on an X server of its own, with a screen of the given size,
# under a real window manager (Openbox) that frames and places windows as a
# desktop does. The exit status is COMMAND's. The server picks a free display
# number itself, so that several of these may start at once.
set -eu

screen=$1
shift
work=$(mktemp -d)
server=
manager=
cleanup() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until the file $1 exists and is not empty, while the process $2 runs.
await() {
    tries=0
    while [ ! -s "$1" ]; do
        if ! kill -0 "$2" 2>/dev/null || [ "$tries" -ge 300 ]; then
            return 1
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
}

# The server writes its display number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
if ! await "$work/display" "$server"; then
    echo "the X server did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
DISPLAY=:$(cat "$work/display")
export DISPLAY

# The manager runs its start-up command once it manages the screen.
openbox --sm-disable --startup "sh -c 'echo ready > $work/manager'" >"$work/manager.log" 2>&1 &
manager=$!
if ! await "$work/manager" "$manager"; then
    echo "the window manager did not start:" >&2
    cat "$work/manager.log" >&2
    exit 1
fi

"$@"

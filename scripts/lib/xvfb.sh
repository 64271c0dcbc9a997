# Sourced by scripts/test: starts a virtual X server (1440x900) on a free display for the
# tests that need real windows, exports DISPLAY, and stops the server when the sourcing
# shell exits, after whatever that shell's exit trap already does.

vantoro_xvfb_start() {
    local fifo pid display
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1440x900x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
    pid=$!
    if ! read -r -t 10 display <"$fifo"; then
        rm -f "$fifo"
        kill "$pid" 2>/dev/null || true
        echo "Xvfb did not start" >&2
        return 1
    fi
    rm -f "$fifo"
    export DISPLAY=":$display"
    vantoro_xvfb_pid=$pid

    local previous
    previous=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
    # shellcheck disable=SC2064 # the previous handler is read now, on purpose
    trap "vantoro_xvfb_status=\$?; set +e; kill \$vantoro_xvfb_pid 2>/dev/null; wait \$vantoro_xvfb_pid 2>/dev/null; (exit \$vantoro_xvfb_status); ${previous:-:}" EXIT
}

vantoro_xvfb_start

# Sourced by scripts/test, scripts/bench and scripts/screenshots: starts a private PulseAudio
# daemon for the capture tests, benchmarks and picture tours and stops it when the calling shell
# exits. Its sinks stand in for a desktop's devices: "vantoro_speakers" is the sound output, and
# "vantoro_microphone" a real input made over a second null sink's monitor, so that tests can
# play into both.
# Needs XDG_RUNTIME_DIR; sets PULSE_SERVER for the children and VANTORO_EXPECT_PULSEAUDIO=1, so
# that the tests that need the daemon fail rather than skip when it is missing.

vantoro_pulseaudio_start() {
    local runtime
    runtime=$(mktemp -d "$XDG_RUNTIME_DIR/vantoro-pulse.XXXXXX")
    export PULSE_RUNTIME_PATH="$runtime"
    export PULSE_STATE_PATH="$runtime/state"
    export PULSE_SERVER="unix:$runtime/native"
    # A daemon running as root warns and runs; the system instance is not what is wanted here.
    pulseaudio --daemonize=yes --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
        --system=no -n --log-target=stderr \
        --load="module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
        --load="module-null-sink sink_name=vantoro_speakers" \
        --load="module-null-sink sink_name=vantoro_microphone_feed" \
        --load="module-remap-source source_name=vantoro_microphone master=vantoro_microphone_feed.monitor" \
        2>"$runtime/daemon.log" || true
    local tries
    for tries in $(seq 50); do
        if pactl info >/dev/null 2>&1; then
            pactl set-default-sink vantoro_speakers
            pactl set-default-source vantoro_microphone
            export VANTORO_EXPECT_PULSEAUDIO=1
            # Runs before the caller's own exit trap, which keeps the exit status.
            local previous
            previous=$(trap -p EXIT)
            previous=${previous#"trap -- '"}
            previous=${previous%"' EXIT"}
            # shellcheck disable=SC2064
            trap "vantoro_exit_status=\$?; set +e; vantoro_pulseaudio_stop; (exit \$vantoro_exit_status); $previous" EXIT
            return 0
        fi
        sleep 0.1
    done
    echo "PulseAudio did not start; see $runtime/daemon.log" >&2
    return 1
}

vantoro_pulseaudio_stop() {
    pulseaudio --kill >/dev/null 2>&1 || true
}

# Waiting on a condition, for the scripts that drive the game and its X
# screen: nothing sleeps for a fixed time and hopes.

# within SECONDS COMMAND...: runs the command every 50 ms until it succeeds;
# fails when the deadline passes first.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

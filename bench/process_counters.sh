# Counters of a running process, summed over all its threads, for the bench
# scripts that watch the game (and its yardstick) from outside.

# Nanoseconds all threads of process $1 have run on a processor: the
# scheduler's own count (/proc/PID/task/*/schedstat), far finer than the
# clock ticks of /proc/PID/stat, which at 100 a second leave a 10 s reading
# of a few per cent off by a tenth of itself.
processor_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'
}

# Times any thread of process $1 gave up the processor of its own accord:
# every sleep, wait or blocking read that ended is one wake-up.
wakeups() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

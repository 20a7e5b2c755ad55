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

# "tid name count" for every thread of process $1: its wake-ups so far.
thread_wakeups() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" -v name="$(tr ' ' _ <"$task/comm" 2>/dev/null)" \
            '/^voluntary_ctxt_switches:/ { print tid, name, $2 }' "$task/status" 2>/dev/null
    done
}

# "name rate, ..." from two readings of thread_wakeups NS nanoseconds apart:
# the wake-ups a second of each thread that ran through both.
per_thread_rates() {
    awk -v ns="$3" 'NR == FNR { before[$1] = $3; next }
        ($1 in before) { printf "%s%s %.0f", sep, $2, ($3 - before[$1]) * 1e9 / ns; sep = ", " }
        END { print "" }' <(echo "$1") <(echo "$2")
}

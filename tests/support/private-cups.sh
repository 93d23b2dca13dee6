#!/usr/bin/env bash
# A private CUPS server for the printer tests: its own configuration, spool, logs and socket under
# DIR, and cups-pdf queues that write every job as a PDF file of its own into DIR/out. The queues
# are stock ones: the package's PPD and filters, and the package's backend settings; only the
# default paper differs from queue to queue. The machine's own CUPS set-up is neither used nor
# changed, except for the file the cups-pdf backend reads for each queue
# (/etc/cups/cups-pdf-QUEUE.conf), which "stop" removes.
#
#   private-cups.sh start [--owner PID] [--paper PAPER]... DIR
#       starts cupsd and makes one queue per paper (a PageSize of the PPD: A4, Letter, ...;
#       Letter alone when none is given), the first one the default printer, then prints
#       CUPS_SERVER=... and one QUEUE=PAPER NAME line per queue; with --owner, the server also
#       stops by itself once that process has gone
#   private-cups.sh stop DIR
#       stops that cupsd by its pid and removes the queues' backend files
#   private-cups.sh check
#       exits 0 when this machine can run it; otherwise prints why and exits 1
#
# Needs root (the cups-pdf backend runs only as root) and the Debian packages cups and
# printer-driver-cups-pdf.
set -euo pipefail

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
backend=/usr/lib/cups/backend/cups-pdf

why_not() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "the private CUPS server needs root (the cups-pdf backend runs only as root)"
        return
    fi
    local tool
    for tool in /usr/sbin/cupsd /usr/sbin/lpadmin; do
        if [ ! -x "$tool" ]; then
            echo "$tool is missing (Debian package cups)"
            return
        fi
    done
    if [ ! -x "$backend" ] || [ ! -f "$ppd" ]; then
        echo "the cups-pdf backend is missing (Debian package printer-driver-cups-pdf)"
        return
    fi
    if [ ! -d /etc/cups ] || [ ! -w /etc/cups ]; then
        echo "/etc/cups is missing or not writable"
        return
    fi
}

queue_prefix() {
    # Queue names differ from folder to folder, so that several servers can run side by side.
    echo "tessaline_$(printf '%s' "$1" | md5sum | cut -c1-10)"
}

# The backend's settings for a queue: the package's own (/etc/cups/cups-pdf.conf, which the queue's
# file replaces), with the output, spool and log in DIR and one file per job.
backend_conf() {
    local dir=$1
    if [ -f /etc/cups/cups-pdf.conf ]; then
        grep -v -E '^[[:space:]]*(#|$)' /etc/cups/cups-pdf.conf |
            grep -v -i -E '^[[:space:]]*(Out|AnonDirName|Spool|Log|Label)[[:space:]]' || true
    fi
    cat <<CONF
Out $dir/out
Label 1
AnonDirName $dir/out
Spool $dir/spool/cups-pdf
Log $dir/log
CONF
}

start() {
    local owner=""
    local papers=()
    while [ $# -gt 1 ]; do
        case "$1" in
        --owner) owner=$2 ;;
        --paper) papers+=("$2") ;;
        *)
            echo "private-cups: unknown option $1" >&2
            exit 2
            ;;
        esac
        shift 2
    done
    [ ${#papers[@]} -gt 0 ] || papers=(Letter)
    local dir
    dir=$(mkdir -p "$1" && cd "$1" && pwd)
    local reason
    reason=$(why_not)
    if [ -n "$reason" ]; then
        echo "private-cups: $reason" >&2
        exit 2
    fi
    local paper
    for paper in "${papers[@]}"; do
        if ! grep -q -E "^\*PageSize ${paper}[/:]" "$ppd"; then
            echo "private-cups: $ppd has no paper $paper" >&2
            exit 2
        fi
    done
    local prefix
    prefix=$(queue_prefix "$dir")
    mkdir -p "$dir"/{root/ppd,spool/tmp,tmp,cache,state,log,out}
    # cupsd runs its filters as lp: they read the spool and write temporary files.
    chmod 0755 "$dir" "$dir"/root "$dir"/cache "$dir"/state
    chmod 1777 "$dir"/tmp "$dir"/spool/tmp
    chgrp lp "$dir"/spool
    chmod 0770 "$dir"/spool
    chmod 0777 "$dir"/out

    # Job files are kept, so that a test can read the document a program sent as well as what
    # the queue made of it.
    cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory Yes
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice No
CONF

    /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" </dev/null >"$dir/log/cupsd.out" 2>&1 &
    local pid=$!
    echo "$pid" >"$dir/cupsd.pid"
    local i
    for i in $(seq 1 100); do
        [ -S "$dir/cups.sock" ] && break
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "private-cups: cupsd stopped at once:" >&2
            cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
            exit 1
        fi
        sleep 0.1
    done
    if [ -n "$owner" ]; then
        (
            while kill -0 "$owner" 2>/dev/null && kill -0 "$pid" 2>/dev/null; do
                sleep 1
            done
            kill "$pid" 2>/dev/null || true
            rm -f /etc/cups/cups-pdf-"$prefix"_*.conf
        ) </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/watcher.pid"
    fi

    export CUPS_SERVER="$dir/cups.sock"
    # Each queue is what the package makes of it, bar its default paper: the stock filters turn
    # the PDF a program sends into PostScript (with Ghostscript) for the backend, which writes it
    # back as a PDF (Ghostscript again).
    local queues=() queue
    for paper in "${papers[@]}"; do
        queue=${prefix}_$(printf '%s' "$paper" | tr -c '[:alnum:]' '_' | tr '[:upper:]' '[:lower:]')
        backend_conf "$dir" >"/etc/cups/cups-pdf-$queue.conf"
        if ! /usr/sbin/lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
            -o "PageSize=$paper" >>"$dir/log/lpadmin.out" 2>&1; then
            echo "private-cups: the queue for $paper could not be made:" >&2
            cat "$dir/log/lpadmin.out" >&2
            stop "$dir"
            exit 1
        fi
        queues+=("$queue")
    done
    if ! /usr/sbin/lpadmin -d "${queues[0]}" >>"$dir/log/lpadmin.out" 2>&1; then
        echo "private-cups: the default printer could not be set:" >&2
        cat "$dir/log/lpadmin.out" >&2
        stop "$dir"
        exit 1
    fi
    echo "CUPS_SERVER=$dir/cups.sock"
    local i
    for i in "${!papers[@]}"; do
        echo "QUEUE=${papers[$i]} ${queues[$i]}"
    done
}

stop_pid() {
    local file=$1
    [ -f "$file" ] || return 0
    local pid
    pid=$(cat "$file")
    if kill "$pid" 2>/dev/null; then
        local i
        for i in $(seq 1 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    fi
    rm -f "$file"
}

stop() {
    local dir
    dir=$(cd "$1" && pwd)
    stop_pid "$dir/watcher.pid"
    stop_pid "$dir/cupsd.pid"
    rm -f /etc/cups/cups-pdf-"$(queue_prefix "$dir")"_*.conf
}

case "${1:-}" in
start)
    shift
    [ $# -ge 1 ] || { echo "usage: $0 start [--owner PID] [--paper PAPER]... DIR" >&2; exit 2; }
    start "$@"
    ;;
stop) stop "${2:?usage: $0 stop DIR}" ;;
check)
    reason=$(why_not)
    if [ -n "$reason" ]; then
        echo "$reason"
        exit 1
    fi
    ;;
*)
    echo "usage: $0 start [--owner PID] [--paper PAPER]... DIR | stop DIR | check" >&2
    exit 2
    ;;
esac

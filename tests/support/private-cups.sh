#!/usr/bin/env bash
# A private CUPS server for the printer tests: its own configuration, spool, logs and socket under
# DIR, and one cups-pdf queue as its default printer that writes every job as a PDF file of its own
# into DIR/out. The machine's own CUPS set-up is neither used nor changed, except for the one file
# the cups-pdf backend reads for the queue (/etc/cups/cups-pdf-QUEUE.conf), which "stop" removes.
#
#   private-cups.sh start DIR [OWNER_PID]
#       starts cupsd and makes the queue, then prints CUPS_SERVER=... and QUEUE=...; with
#       OWNER_PID, the server also stops by itself once that process has gone
#   private-cups.sh stop DIR
#       stops that cupsd by its pid and removes the queue's backend file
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

queue_of() {
    # One queue name per folder, so that several servers can run side by side.
    echo "tessaline_$(printf '%s' "$1" | md5sum | cut -c1-10)"
}

start() {
    local dir owner
    dir=$(mkdir -p "$1" && cd "$1" && pwd)
    owner=${2:-}
    local reason
    reason=$(why_not)
    if [ -n "$reason" ]; then
        echo "private-cups: $reason" >&2
        exit 2
    fi
    local queue conf
    queue=$(queue_of "$dir")
    conf=/etc/cups/cups-pdf-$queue.conf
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
    cat >"$conf" <<CONF
Out $dir/out
Label 1
AnonDirName $dir/out
Spool $dir/spool/cups-pdf
Log $dir/log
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
            rm -f "$conf"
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
            rm -f "$conf"
        ) </dev/null >/dev/null 2>&1 &
        echo $! >"$dir/watcher.pid"
    fi

    export CUPS_SERVER="$dir/cups.sock"
    # The queue turns the PDF a program sends into PostScript for the backend with pdftocairo,
    # which keeps texts as text (Ghostscript's and pdftops' PostScript lose the text encoding).
    if ! /usr/sbin/lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" \
        -o pdftops-renderer-default=pdftocairo >>"$dir/log/lpadmin.out" 2>&1 ||
        ! /usr/sbin/lpadmin -d "$queue" >>"$dir/log/lpadmin.out" 2>&1; then
        echo "private-cups: the queue could not be made:" >&2
        cat "$dir/log/lpadmin.out" >&2
        stop "$dir"
        exit 1
    fi
    echo "CUPS_SERVER=$dir/cups.sock"
    echo "QUEUE=$queue"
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
    rm -f "/etc/cups/cups-pdf-$(queue_of "$dir").conf"
}

case "${1:-}" in
start) start "${2:?usage: $0 start DIR [OWNER_PID]}" "${3:-}" ;;
stop) stop "${2:?usage: $0 stop DIR}" ;;
check)
    reason=$(why_not)
    if [ -n "$reason" ]; then
        echo "$reason"
        exit 1
    fi
    ;;
*)
    echo "usage: $0 start DIR [OWNER_PID] | stop DIR | check" >&2
    exit 2
    ;;
esac

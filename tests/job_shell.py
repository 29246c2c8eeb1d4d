#!/usr/bin/env python3
"""A small job-control shell for the terminal test, run on a pseudo-terminal:

    job_shell.py REPORT_FD ORDERS_FD COMMAND...

It makes the terminal its own, runs the command as the foreground process group (so Ctrl-Z
really stops it) and reports its pid on REPORT_FD. When the job stops, it reports the modes the
job left on the terminal ("stopped [modes]"), takes the terminal back with its own modes, and
on a line from ORDERS_FD ("fg") gives it back as it is and continues the job. At the end it
reports the job's wait status. It never puts modes back after the job has ended, so the test
sees what the program left.
"""

import fcntl
import os
import signal
import sys
import termios


def start_job(command):
    """Forks the command into a process group of its own that holds the terminal; its pid."""
    pid = os.fork()
    if pid == 0:
        os.setpgid(0, 0)
        os.tcsetpgrp(0, os.getpid())
        signal.signal(signal.SIGTTOU, signal.SIG_DFL)
        os.execvp(command[0], command)
    # Both sides set the group and hand over the terminal, whichever runs first; once the child
    # has run the command it is already in its group and may not be moved (EACCES).
    try:
        os.setpgid(pid, pid)
    except PermissionError:
        pass
    os.tcsetpgrp(0, pid)
    return pid


def main():
    """Runs the job to its end, handing the terminal back and forth at each stop."""
    report, orders = int(sys.argv[1]), os.fdopen(int(sys.argv[2]))
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)
    signal.signal(signal.SIGTTOU, signal.SIG_IGN)
    own_modes = termios.tcgetattr(0)
    pid = start_job(sys.argv[3:])
    os.write(report, b"%d\n" % pid)
    while os.WIFSTOPPED(wait_status := os.waitpid(pid, os.WUNTRACED)[1]):
        left = termios.tcgetattr(0)
        os.tcsetpgrp(0, os.getpgrp())
        termios.tcsetattr(0, termios.TCSADRAIN, own_modes)
        os.write(report, b"stopped %a\n" % (left,))
        orders.readline()
        os.tcsetpgrp(0, pid)
        os.killpg(pid, signal.SIGCONT)
    os.write(report, b"%d\n" % wait_status)


if __name__ == "__main__":
    main()

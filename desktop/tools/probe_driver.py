"""Drives the vornik-probe harness for the end-to-end tests: the program's window under a virtual
display, its state and screenshots read over the probe's line protocol, real X input events sent
with xdotool."""
import json
import queue
import subprocess
import sys
import tempfile
import threading
import time

failures = []


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what, flush=True)
    if not cond:
        failures.append(what)


def finish():
    """Ends the test script: exit status 1 when a check failed."""
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("all checks passed")


class Probe:
    """The probe process; `stderr` (an open file) takes what the program reports there."""

    def __init__(self, probe, *args, stderr=None):
        self.started = time.monotonic()
        # What the program writes on its error stream is kept, to tell a sanitizer's report from the
        # sanitizer's own failure; without a file of the caller's it is shown again at quit.
        self.own_stderr = stderr is None
        self.stderr = stderr if stderr is not None else tempfile.TemporaryFile("w+")
        self.p = subprocess.Popen([probe, *args], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.stderr,
                                  text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.p.stdout:
            self.lines.put(line.rstrip("\n"))

    def expect(self, prefix, timeout=20):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                line = self.lines.get(timeout=end - time.monotonic())
            except queue.Empty:
                break
            if line.startswith(prefix):
                return line
        raise AssertionError("no line starting with %r" % prefix)

    def send(self, command):
        self.p.stdin.write(command + "\n")
        self.p.stdin.flush()

    # A state is given between frames: on a machine busy with other work a sanitizer build may
    # spend tens of seconds reading a question before it answers.
    def state(self, timeout=60):
        self.send("state")
        return json.loads(self.expect("state ", timeout)[6:])

    def wait_for(self, cond, what, timeout=60):
        end = time.monotonic() + timeout
        s = None
        while time.monotonic() < end:
            s = self.state()
            if cond(s):
                return s
            time.sleep(0.1)
        check(False, what + " (last state: %s)" % json.dumps(s)[:600])
        return s

    def shot(self, path):
        self.send("shot " + path)
        self.expect("shot ")

    def settled_shot(self, path, most=40, timeout=60):
        """A screenshot of the window once two frames in a row are the same pixels: on a busy
        machine a page takes longer to settle (fonts joining the atlas, figures drawn again), and
        no fixed wait tells when it has. Each shot is taken after a frame of its own (a blinking
        caret never settles: no text field may be active)."""
        self.shot(path)
        with open(path, "rb") as f:
            last = f.read()
        for _ in range(most):
            self.state(timeout)  # a new frame between the two shots
            self.shot(path)
            with open(path, "rb") as f:
                now = f.read()
            if now == last:
                return True
            last = now
        check(False, "%s: the window settles on the same pixels in two frames running" % path)
        return False

    def quit(self):
        self.send("quit")
        try:
            self.p.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.p.kill()
        if self.own_stderr:
            sys.stderr.write(self.error_text())
            sys.stderr.flush()

    def error_text(self):
        self.stderr.flush()
        if self.own_stderr:
            self.stderr.seek(0)
            return self.stderr.read()
        with open(self.stderr.name) as f:
            return f.read()

    def ended_normally(self):
        """Whether the program ended with status 0, and what to say of it. LeakSanitizer's own
        failure (its tracer crashing while it stops the threads at exit, which reports no leak)
        counts as a normal end, said so; a leak, an error report or any other status does not."""
        code = self.p.returncode
        if code == 0:
            return True, "exit code 0"
        text = self.error_text()
        reports = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer: detected", "runtime error:", "ERROR: ThreadSanitizer")
        if "LeakSanitizer has encountered a fatal error" in text and not any(r in text for r in reports):
            return True, "exit code %s: the leak checker itself failed at exit and reported nothing" % code
        return False, "exit code %s" % code


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def window_id():
    out = subprocess.run(["xdotool", "search", "--sync", "--name", "^VORNIK"], capture_output=True, text=True,
                         timeout=20).stdout.split()
    return out[0]


def click(wid, x, y):
    xdo("mousemove", "--window", wid, str(x), str(y))
    time.sleep(0.15)
    xdo("click", "1")
    time.sleep(0.2)


def type_text(text):
    xdo("type", "--delay", "8", text)
    time.sleep(0.2)


def key(*keys):
    xdo("key", *keys)
    time.sleep(0.25)

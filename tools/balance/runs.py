"""Running the bots: one headless game per (skill, level, seed), in parallel, with a resumable cache.

Each run is `bastion-blast --headless --autoplay --levels 1 --level L --seed S [--bot SKILL]` in a fresh
data folder, so it starts the level from a new save. Only the game's JSON result line is read.
"""

import concurrent.futures
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKILLS = ("casual", "good", "perfect", "machine")


def fingerprint(binary, assets):
    """Changes whenever the program or the content it plays changes: cached runs of another build are not reused."""
    h = hashlib.sha1()
    with open(binary, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    for folder in ("configs", "castles", "environments", os.path.join("templates", "pieces")):
        root = os.path.join(assets, folder)
        for dirpath, _, files in sorted(os.walk(root)):
            for name in sorted(files):
                if name.endswith(".json"):
                    with open(os.path.join(dirpath, name), "rb") as f:
                        h.update(name.encode() + f.read())
    return h.hexdigest()[:16]


class Cache:
    """Results kept one JSON object a line, so an interrupted balance run resumes where it stopped."""

    def __init__(self, path):
        self.path = path
        self.results = {}
        self._lock = threading.Lock()
        if os.path.exists(path):
            with open(path) as f:
                for line in f:
                    try:
                        r = json.loads(line)
                    except ValueError:
                        continue  # a line cut short by an interrupted run
                    self.results[(r["skill"], r["level"], r["seed"])] = r
        os.makedirs(os.path.dirname(path), exist_ok=True)

    def add(self, result):
        with self._lock:
            self.results[(result["skill"], result["level"], result["seed"])] = result
            with open(self.path, "a") as f:
                f.write(json.dumps(result) + "\n")


def run_one(binary, skill, level, seed, timeout=900):
    """Plays one level; returns the run's record (the game's JSON line plus what was asked)."""
    data = tempfile.mkdtemp(prefix="bb-balance-")
    cmd = [binary, "--headless", "--autoplay", "--levels", "1", "--level", str(level), "--seed", str(seed),
           "--data-dir", data]
    if skill != "machine":
        cmd += ["--bot", skill]
    record = {"skill": skill, "level": level, "seed": seed}
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=timeout)
        line = next((ln for ln in out.stdout.splitlines() if ln.startswith("{")), None)
        if out.returncode != 0 or line is None:
            record["error"] = "exit %d: %s" % (out.returncode, (out.stderr.strip().splitlines() or [""])[-1])
        else:
            record.update({k: v for k, v in json.loads(line).items() if k not in record or k == "level"})
    except subprocess.TimeoutExpired:
        record["error"] = "timed out after %d s" % timeout
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return record


class Progress:
    def __init__(self, total, done):
        self.total, self.done, self.start, self.fresh = total, done, time.time(), 0
        self._lock = threading.Lock()
        self.draw()

    def step(self):
        with self._lock:
            self.done += 1
            self.fresh += 1
            self.draw()

    def draw(self):
        width = 40
        filled = int(width * self.done / max(1, self.total))
        elapsed = time.time() - self.start
        rate = self.fresh / elapsed if elapsed > 0 and self.fresh else 0.0
        eta = (self.total - self.done) / rate if rate else 0.0
        sys.stderr.write("\r[%s%s] %d/%d runs  %.1f runs/s  %s left " % (
            "#" * filled, "." * (width - filled), self.done, self.total, rate,
            "%dm%02ds" % divmod(int(eta), 60) if rate else "?"))
        sys.stderr.flush()

    def finish(self):
        sys.stderr.write("\n")


def run_all(binary, jobs_list, cache, workers):
    """Runs every (skill, level, seed) not yet in the cache, `workers` games at a time."""
    todo = [j for j in jobs_list if j not in cache.results]
    progress = Progress(len(jobs_list), len(jobs_list) - len(todo))
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        futures = [pool.submit(run_one, binary, *job) for job in todo]
        try:
            for future in concurrent.futures.as_completed(futures):
                cache.add(future.result())
                progress.step()
        except KeyboardInterrupt:
            for f in futures:
                f.cancel()
            progress.finish()
            raise
    progress.finish()
    return [cache.results[j] for j in jobs_list]

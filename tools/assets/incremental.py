"""Keeps a folder of built files in step with what they are made from."""

import hashlib
import json
import os
from concurrent.futures import ThreadPoolExecutor


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def read_digests(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def refresh(output, suffix, record, digests, make, index_line):
    """Calls make(name, path) for each name whose digest is not the one on record, deletes the files of names that are
    gone, and writes index.txt from index_line(name, path)."""
    paths = {name: output / f"{name}{suffix}" for name in digests}
    built = read_digests(record)
    stale = [name for name in digests if built.get(name) != digests[name] or not paths[name].exists()]

    def remake(name):
        paths[name].parent.mkdir(parents=True, exist_ok=True)
        make(name, paths[name])

    output.mkdir(parents=True, exist_ok=True)
    # Should this run be cut short, the next must not trust a file that it was replacing.
    record.write_text(json.dumps({name: digests[name] for name in digests.keys() - stale}))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(remake, stale))
    for leftover in set(output.rglob(f"*{suffix}")) - set(paths.values()):
        leftover.unlink()
    (output / "index.txt").write_text("".join(index_line(name, paths[name]) for name in sorted(paths)))
    record.write_text(json.dumps(digests))

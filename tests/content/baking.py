"""Runs the pipeline as the build does."""

import hashlib
import os
import subprocess
import sys
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]


def bake(project, out, *options, hash_seed=0, stdout=subprocess.PIPE):
    command = [sys.executable, "-B", "-m", "content", "--out", out, "--cache", f"{out}.cache", *options]
    environment = os.environ | {"PYTHONHASHSEED": str(hash_seed)}
    return subprocess.run(command, cwd=project, env=environment, stdout=stdout, stderr=subprocess.PIPE, text=True)


def _files(folder):
    return {str(path.relative_to(folder)): path for path in folder.rglob("*") if path.is_file()}


def digests(folder):
    return {name: hashlib.sha256(path.read_bytes()).hexdigest() for name, path in _files(folder).items()}


def write_times(folder):
    return {name: path.stat().st_mtime_ns for name, path in _files(folder).items()}

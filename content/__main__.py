"""Bakes the asset pack: /usr/bin/python3 -m content --out DIR"""

import argparse
import os
import sys
from pathlib import Path

from content.pipeline.bake import bake_pack


def main():
    parser = argparse.ArgumentParser(prog="content", description="Bakes the asset pack.")
    parser.add_argument("--out", type=Path, required=True, help="the pack's folder")
    parser.add_argument("--only", metavar="GLOB", action="append", help="bake just these modules, such as 'heroes.*'")
    parser.add_argument("--cache", type=Path, default=os.environ.get("VELMORA_BAKE_CACHE"), help="default: OUT.cache")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()
    out = options.out.resolve()
    faults = bake_pack(out, options.cache or out.with_name(out.name + ".cache"), options.only, options.jobs)
    for fault in faults:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

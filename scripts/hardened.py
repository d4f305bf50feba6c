#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Compiles every source that the package build compiles once more, with the flags Debian's
# package build adds (dpkg-buildflags with every hardening: fortified calls, the stack
# protector, format checks) and warnings as errors, so that a warning the package build would
# only print fails here first. Nothing is linked or run, and the objects go nowhere: the
# build's own files are left as they are.
#   hardened.py BUILD_DIR
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

build = sys.argv[1]
source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
env = dict(os.environ, DEB_BUILD_MAINT_OPTIONS="hardening=+all")


def buildflags(name):
    return shlex.split(subprocess.run(["dpkg-buildflags", "--get", name], env=env, check=True,
                                      capture_output=True, text=True).stdout)


extra = buildflags("CPPFLAGS") + buildflags("CXXFLAGS") + ["-Werror"]
# The benchmarks are no part of the package.
skipped = tuple(os.path.join(source, d) + os.sep for d in ("bench", "fuzz"))


def command(entry):
    args = shlex.split(entry["command"])
    out = []
    i = 0
    while i < len(args):
        if args[i] in ("-o", "-MT", "-MF"):
            i += 2
            continue
        if args[i] != "-MD":
            out.append(args[i])
        i += 1
    return out + extra + ["-o", os.devnull], entry["directory"]


with open(os.path.join(build, "compile_commands.json")) as f:
    # A source the build made only for a target it does not build by default is passed over.
    entries = [e for e in json.load(f)
               if not e["file"].startswith(skipped) and os.path.exists(e["file"])]


def compile_one(entry):
    args, directory = command(entry)
    done = subprocess.run(args, cwd=directory, capture_output=True, text=True)
    return entry["file"], done.returncode, done.stderr


failed = 0
with ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
    for name, status, errors in pool.map(compile_one, entries):
        if status != 0:
            failed += 1
            sys.stderr.write(errors)
if failed:
    sys.exit(f"{failed} of {len(entries)} files do not compile with Debian's hardening flags")
print(f"{len(entries)} files compile with Debian's hardening flags")

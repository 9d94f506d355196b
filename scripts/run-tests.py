#!/usr/bin/env python3
"""Runs every test ctest knows, a share of a test program per process instead of a process per
case: a program's start (its libraries, the test CA) was a fifth of the suite's CPU. Each
program's cases are split into shards of about --shard cases by gtest's own sharding; a case a
shard did not report (it crashed, or hung past the timeout) runs again alone, and so does a
failed one, to show its output. Any failure fails the run.

usage: run-tests.py [--build-dir build] [-j N] [--shard 30]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

SHARD_TIMEOUT = 1800


def registered(build_dir):
    out = subprocess.run(["ctest", "--test-dir", build_dir, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
    programs = collections.OrderedDict()
    others = []
    for t in json.loads(out)["tests"]:
        cmd = t.get("command") or []
        filt = [a for a in cmd[1:] if a.startswith("--gtest_filter=")]
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        env = {}
        for kv in props.get("ENVIRONMENT", []):
            k, _, v = kv.partition("=")
            env[k] = v
        if not cmd:
            raise SystemExit("run-tests: %s has no command" % t.get("name"))
        if len(filt) != 1:
            # not a case of a test program (a script): run as ctest would
            others.append((t["name"], cmd, env, props.get("WORKING_DIRECTORY"), float(props.get("TIMEOUT", 300))))
            continue
        p = programs.setdefault(cmd[0], {"cases": [], "env": env, "cwd": props.get("WORKING_DIRECTORY"),
                                         "args": [a for a in cmd[1:] if not a.startswith("--gtest_filter=")],
                                         "timeout": float(props.get("TIMEOUT", 300))})
        p["cases"].append(filt[0][len("--gtest_filter="):])
    return programs, others


def run(cmd, env, cwd, timeout):
    e = dict(os.environ)
    e.update(env)
    try:
        r = subprocess.run(cmd, env=e, cwd=cwd, capture_output=True, timeout=timeout)
        return r.returncode, r.stdout.decode(errors="replace") + r.stderr.decode(errors="replace")
    except subprocess.TimeoutExpired as t:
        out = (t.stdout or b"").decode(errors="replace") + (t.stderr or b"").decode(errors="replace")
        return None, out + "\n[timed out after %d s]\n" % timeout


def shard(program, p, index, total, scratch):
    report = os.path.join(scratch, "%s-%d.json" % (os.path.basename(program), index))
    env = dict(p["env"], GTEST_TOTAL_SHARDS=str(total), GTEST_SHARD_INDEX=str(index))
    code, out = run([program] + p["args"] + ["--gtest_output=json:" + report], env, p["cwd"], SHARD_TIMEOUT)
    results = {}
    try:
        with open(report) as f:
            for suite in json.load(f).get("testsuites", []):
                for case in suite.get("testsuite", []):
                    name = suite["name"] + "." + case["name"]
                    if case.get("result") == "SKIPPED" or case.get("status") == "NOTRUN":
                        results[name] = "skipped"
                    elif case.get("failures"):
                        results[name] = "failed"
                    else:
                        results[name] = "passed"
    except (OSError, ValueError):
        pass
    return program, code, out, results


def alone(program, p, case):
    code, out = run([program, "--gtest_filter=" + case] + p["args"], p["env"], p["cwd"], p["timeout"])
    skipped = code == 0 and "[  SKIPPED ]" in out
    return program, case, code, out, skipped


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build-dir", default="build")
    ap.add_argument("-j", type=int, default=2 * (os.cpu_count() or 1))
    ap.add_argument("--shard", type=int, default=30)
    a = ap.parse_args()
    programs, others = registered(a.build_dir)
    wanted = sum(len(p["cases"]) for p in programs.values())
    jobs = []
    for program, p in programs.items():
        total = max(1, -(-len(p["cases"]) // a.shard))
        jobs += [(program, i, total) for i in range(total)]
    # the largest programs' shards first, so the last ones to run are short
    jobs.sort(key=lambda j: -len(programs[j[0]]["cases"]))
    seen = {}
    with tempfile.TemporaryDirectory(prefix="cv-tests-") as scratch, \
            concurrent.futures.ThreadPoolExecutor(a.j) as pool:
        scripts = [pool.submit(run, o[1], o[2], o[3], o[4]) for o in others]
        for program, code, out, results in pool.map(lambda j: shard(j[0], programs[j[0]], j[1], j[2], scratch), jobs):
            for name, r in results.items():
                seen[(program, name)] = r
            if code != 0 and not any(r == "failed" for r in results.values()):
                # the shard ended badly with no failure of its own: its unreported cases tell
                sys.stdout.write("== %s ended with %s\n%s\n" % (os.path.basename(program), code, out[-4000:]))
        again = [(program, case) for program, p in programs.items() for case in p["cases"]
                 if seen.get((program, case), "failed") == "failed"]
        failed = []
        for (name, cmd, env, cwd, timeout), ran in zip(others, scripts):
            code, out = ran.result()
            if code != 0:
                failed.append((cmd[0], name))
                sys.stdout.write("== FAILED %s\n%s\n" % (name, out[-8000:]))
        wanted += len(others)
        passedOthers = len(others) - len(failed)
        for program, case, code, out, skipped in pool.map(lambda x: alone(x[0], programs[x[0]], x[1]), again):
            if seen.get((program, case)) == "failed" or code != 0:
                failed.append((program, case))
                sys.stdout.write("== FAILED %s %s%s\n%s\n" % (os.path.basename(program), case,
                                 " (passes alone; failed beside the others)" if code == 0 else "", out[-8000:]))
            else:
                seen[(program, case)] = "skipped" if skipped else "passed"
    counts = collections.Counter(seen.get((pr, c), "failed") for pr, p in programs.items() for c in p["cases"])
    counts["passed"] += passedOthers
    print("%d tests: %d passed, %d skipped, %d failed" % (wanted, counts["passed"], counts["skipped"], len(failed)))
    for (program, case), r in sorted(seen.items()):
        if r == "skipped":
            print("  skipped: %s %s" % (os.path.basename(program), case))
    for program, case in failed:
        print("  failed: %s %s" % (os.path.basename(program), case))
    return 1 if failed or counts["passed"] + counts["skipped"] + len(failed) != wanted else 0


if __name__ == "__main__":
    sys.exit(main())

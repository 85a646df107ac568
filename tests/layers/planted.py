# SPDX-License-Identifier: MIT
"""The self-test of a layer check: plant files in a scratch tree, run the
check on it and expect exactly the planted faults."""

import os
import tempfile


def expect_planted_faults(files, expected, check):
    """`files` maps names to texts; `check(root)` returns its findings."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
            with open(os.path.join(root, name), "w", encoding="utf-8") as out:
                out.write(text)
        got = check(root)
    if got != expected:
        print("self-test: the findings differ from the planted faults")
        print("expected:\n  " + "\n  ".join(expected))
        print("got:\n  " + "\n  ".join(got))
        return 1
    print(f"self-test: all {len(expected)} planted faults found, nothing else")
    return 0

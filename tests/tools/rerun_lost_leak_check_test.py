"""The launcher of sanitized tests, run on stand-ins that say what a test under the sanitizers would."""

import subprocess
import tempfile
import unittest
from pathlib import Path

LAUNCHER = Path(__file__).resolve().parents[1] / "sanitizer" / "rerun_lost_leak_check"
LOST = "==123==LeakSanitizer has encountered a fatal error."
LEAK = "==123==ERROR: LeakSanitizer: detected memory leaks"
FAILED = "[  FAILED  ] Board.Moves"


class RerunLostLeakCheck(unittest.TestCase):
    def run_twice(self, first, second):
        """Runs a stand-in that prints `first` and its exit code the first time, `second` after."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        script = (
            f'if [ -e {folder}/ran ]; then echo "{second[0]}" >&2; echo "ran again"; exit {second[1]}; fi\n'
            f'touch {folder}/ran; echo "{first[0]}" >&2; exit {first[1]}\n'
        )
        return subprocess.run([LAUNCHER, "bash", "-c", script], capture_output=True, text=True)

    def test_what_stands_and_what_runs_again(self):
        cases = [
            ("passed", ("[  PASSED  ] 3 tests.", 0), ("", 1), 0, False),
            ("failed", (FAILED, 3), ("", 0), 3, False),
            ("leak check lost", ("[  PASSED  ] 3 tests.\n" + LOST, 1), ("", 0), 0, True),
            ("leak check lost twice", (LOST, 1), (LOST, 1), 1, True),
            ("leak found", (LEAK + "\n" + LOST, 1), ("", 0), 1, False),
            ("failed, then the leak check lost", (FAILED + "\n" + LOST, 1), ("", 0), 1, False),
        ]
        for name, first, second, status, again in cases:
            with self.subTest(name):
                result = self.run_twice(first, second)
                self.assertEqual(result.returncode, status)
                self.assertIn(first[0].splitlines()[0], result.stdout + result.stderr)
                self.assertEqual("ran again" in result.stdout, again)


if __name__ == "__main__":
    unittest.main()

"""Runs the Orca screen reader with its debug log written line by line.

Orca's own launcher (orca --debug-file FILE) writes the log in blocks of
8 KB, so the last events and utterances show only much later or never; it
also refuses to start beside another Orca of the same user, or with
--replace kills it, which a test on a shared machine must not do. This
starts the same screen reader (Orca's own main) with its settings in HOME.
Usage: orca_logged.py LOG_FILE
"""

import sys

from orca import debug
from orca import orca

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())

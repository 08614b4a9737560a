# SPDX-License-Identifier: GPL-3.0-or-later
# Loaded by Orca at start from its settings folder: writes every utterance
# of Orca's speech log, with the time it was spoken, to $SPEECH_LOG.
import logging
import os
import signal
import time

_path = os.environ.get("SPEECH_LOG")


class _SpeechToFile(logging.Handler):
    def emit(self, record):
        with open(_path, "a", encoding="utf-8") as log:
            log.write("%.3f\t%s\n" % (time.monotonic(), record.getMessage()))


if _path:
    logging.getLogger("speech").addHandler(_SpeechToFile())

# Orca's debug log, when it keeps one, is written line by line so that it is
# complete whenever the test reads it.
try:
    from orca import debug as _debug

    if _debug.debugFile:
        _debug.debugFile.reconfigure(line_buffering=True)
except (ImportError, AttributeError):
    pass

# Orca gives up when starting takes more than ten seconds; on a busy machine
# it can take longer. This file is read while Orca starts, so the pending
# alarm is moved as well.
try:
    from orca import settings as _settings

    _settings.timeoutTime = 120
    if signal.alarm(0) > 0:
        signal.alarm(_settings.timeoutTime)
except (ImportError, AttributeError):
    pass

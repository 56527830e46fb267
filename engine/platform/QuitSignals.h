// SIGINT and SIGTERM as a request to quit, handled like the window's close in every mode.
#pragma once

namespace Engine {

/// Records SIGINT/SIGTERM instead of dying, so the frame loop can quit cleanly (the quit-time save runs) and
/// the process can exit with 128 + the signal's number, as shells expect. A second signal of the same kind
/// ends the process at once, for a run that no longer answers.
class QuitSignals {
public:
    QuitSignals() = delete;
    /// Installs the handlers (again after Reset; harmless to repeat).
    static void Install();
    /// The signal that asked to quit, or 0.
    static int Received();
    /// The exit status for a run stopped by the received signal (128 + n), or 0 when none arrived.
    static int ExitStatus();
    /// Forgets a received signal (a new run in the same process).
    static void Reset();
};

}  // namespace Engine

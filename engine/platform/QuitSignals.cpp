#include "engine/platform/QuitSignals.h"

#include <csignal>

namespace Engine {
namespace {
volatile std::sig_atomic_t g_received = 0;

extern "C" void RecordQuitSignal(int signal) { g_received = signal; }
}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    // One-shot: the handler goes back to the default after the first delivery, so a second signal kills.
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Received() { return g_received; }

int QuitSignals::ExitStatus() { return g_received ? 128 + g_received : 0; }

void QuitSignals::Reset() { g_received = 0; }

}  // namespace Engine

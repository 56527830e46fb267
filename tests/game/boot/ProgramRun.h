// Runs the real bastion-blast as a child process: arguments, environment, its output, exit status and timing,
// and signals sent while it runs.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Testing {

/// The program in the build tree: <build>/src/bastion-blast beside the test executable's <build>/tests/.
inline std::filesystem::path ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "src" / "bastion-blast";
}

/// One child run of the program.
class ProgramRun {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts the program with `args`; `env` entries are set (an empty value unsets the variable).
    explicit ProgramRun(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
        int out[2], err[2];
        if (::pipe(out) != 0 || ::pipe(err) != 0) return;
        _started = Clock::now();
        _pid = ::fork();
        if (_pid == 0) {
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            ::close(out[0]);
            ::close(err[0]);
            for (const auto& [name, value] : env) {
                if (value.empty()) ::unsetenv(name.c_str());
                else ::setenv(name.c_str(), value.c_str(), 1);
            }
            const std::string program = ProgramPath().string();
            std::vector<char*> argv{const_cast<char*>(program.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        ::close(err[1]);
        _out = out[0];
        _err = err[0];
    }
    ~ProgramRun() {
        if (!_status && _pid > 0) {
            ::kill(_pid, SIGKILL);
            Wait(10.0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    /// Reads output until stdout holds `text` or `seconds` pass; true when it appeared.
    bool WaitForOutput(const std::string& text, double seconds) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (stdoutText.find(text) == std::string::npos) {
            if (Clock::now() >= until || !Pump(until)) return stdoutText.find(text) != std::string::npos;
        }
        return true;
    }
    /// Sends `signal` and notes the moment.
    void Send(int signal) {
        _signalled = Clock::now();
        ::kill(_pid, signal);
    }
    /// Waits up to `seconds` for the exit (then kills it); the exit status, or -1 when it did not exit itself.
    int Wait(double seconds) {
        const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        while (Pump(until)) {
        }
        int status = 0;
        while (::waitpid(_pid, &status, WNOHANG) == 0) {
            if (Clock::now() >= until) {
                ::kill(_pid, SIGKILL);
                ::waitpid(_pid, &status, 0);
                _status = -1;
                return -1;
            }
            ::usleep(5000);
        }
        _ended = Clock::now();
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status) + 1000;  // killed: > 1000
        return *_status;
    }
    /// Seconds from the signal (or the start) to the exit.
    double SecondsToExit() const {
        return std::chrono::duration<double>(_ended - (_signalled ? *_signalled : _started)).count();
    }

    std::string stdoutText;
    std::string stderrText;

private:
    // Reads what is available until both pipes close or `until`; false once both are closed or time is up.
    bool Pump(Clock::time_point until) {
        if (_out < 0 && _err < 0) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) return false;
        pollfd fds[2] = {{_out, POLLIN, 0}, {_err, POLLIN, 0}};
        if (::poll(fds, 2, static_cast<int>(std::min<long long>(left, 100))) < 0) return false;
        char buffer[4096];
        int* fd[2] = {&_out, &_err};
        std::string* text[2] = {&stdoutText, &stderrText};
        for (int i = 0; i < 2; ++i) {
            if (*fd[i] < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(*fd[i], buffer, sizeof buffer);
            if (n > 0) {
                text[i]->append(buffer, static_cast<size_t>(n));
            } else {
                ::close(*fd[i]);
                *fd[i] = -1;
            }
        }
        return _out >= 0 || _err >= 0;
    }

    pid_t _pid = -1;
    int _out = -1;
    int _err = -1;
    Clock::time_point _started{};
    Clock::time_point _ended{};
    std::optional<Clock::time_point> _signalled;
    std::optional<int> _status;
};

}  // namespace Corvane::Testing

/*
 * Runs trials in forked processes and gathers what each one printed. RunApart forks until the job
 * limit is reached, then waits for a child to end before it starts another. Each child writes to
 * two temporary files opened before the fork, so the parent can still read them after a crash. The
 * exit status alone decides whether a trial failed.
 */
#include "soak/trial.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <system_error>

#include "playtest/sight.h"

namespace qs::soak {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// A trial that is under way. What it prints is kept back, since that matters only if it fails; its tallies are not.
struct Child {
    const Trial* trial;
    File output{std::tmpfile(), std::fclose};
    File tallies{std::tmpfile(), std::fclose};
};

/// In a trial's own process, where its tallies go.
std::FILE* tallies = nullptr;

// The rewind is needed because the child's writes moved the file offset it shares with the parent.
void PrintLines(std::FILE* file, std::string_view indent) {
    std::rewind(file);
    for (char line[4096]; std::fgets(line, sizeof line, file);) fmt::print("{}{}", indent, line);
}

[[noreturn]] void BeChild(const Child& child, unsigned timeoutSeconds) {
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(fileno(child.output.get()), stream);
    tallies = child.tallies.get();
    // Nothing here handles SIGALRM, so it kills the process, and ReportFailure tells a hang by
    // that signal.
    alarm(timeoutSeconds);
    int status = EXIT_SUCCESS;
    try {
        Run(*child.trial);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        status = EXIT_FAILURE;
    }
    std::exit(status);  // not _exit: the leak check runs now
}

void ReportFailure(const Child& child, int status) {
    fmt::print("FAILED {}\n", child.trial->name);
    if (WIFSIGNALED(status)) {
        fmt::print("    {}\n", WTERMSIG(status) == SIGALRM ? "It hangs." : strsignal(WTERMSIG(status)));
    }
    PrintLines(child.output.get(), "    ");
}

}  // namespace

void CopySave(const std::filesystem::path& save, const Driver& driver) {
    std::filesystem::copy(save, driver.Options().saveDir);
}

void Tally(std::string_view line) {
    if (!tallies) return;
    fmt::print(tallies, "{}\n", line);
    // A crash or the alarm would lose whatever is still in the buffer.
    std::fflush(tallies);
}

void Run(const Trial& trial) {
    Driver driver(trial.options);
    CopySave(trial.save, driver);
    // Caught while the driver still exists, since the message needs its clock and the screen.
    try {
        trial.play(driver);
        if (driver.IsRunning()) driver.Quit();
    } catch (const std::exception& error) {
        throw PlaytestFailure(fmt::format("after {:.1f} s: {}\n{}", driver.PlayedSeconds(), error.what(),
                                          driver.IsRunning() ? Sight::Describe() : ""));
    }
}

int RunApart(const Trials& trials, int jobs, unsigned timeoutSeconds) {
    std::map<pid_t, Child> children;
    int failures = 0;
    for (auto next = trials.begin(); next != trials.end() || !children.empty();) {
        // Text left in the buffer would be copied by fork and turn up in the child's output too.
        std::fflush(stdout);
        if (next != trials.end() && Count(children) < jobs) {
            Child child{&*next++};
            const pid_t pid = child.output ? fork() : -1;
            if (pid < 0) throw std::system_error(errno, std::generic_category(), "cannot start a trial");
            if (pid == 0) BeChild(child, timeoutSeconds);
            children.emplace(pid, std::move(child));
            continue;
        }
        int status = 0;
        // If wait fails or returns an unknown pid, nothing is extracted and the loop goes round
        // again.
        const auto ended = children.extract(wait(&status));
        if (!ended) continue;
        // Covers both endings: exit code 1 arrives as 256, a kill by SIGALRM as 14.
        if (status != 0) {
            ReportFailure(ended.mapped(), status);
            ++failures;
        }
        PrintLines(ended.mapped().tallies.get(), ended.mapped().trial->name + ": ");
    }
    return failures;
}

}  // namespace qs::soak

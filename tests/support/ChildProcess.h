#pragma once

#include <array>
#include <csignal>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/Failure.h"

namespace tovrane {

/// A program whose standard output can be read. Killed if it still runs when this object goes.
class ChildProcess {
public:
    explicit ChildProcess(std::vector<std::string> arguments) {
        std::array<int, 2> ends{};
        require(pipe2(ends.data(), O_CLOEXEC) == 0, "no pipe");
        output_ = ends[0];
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        require(error == 0, "cannot start " + arguments[0]);
    }

    ~ChildProcess() {
        if (pid_ != 0) stop(SIGKILL);
        close(output_);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Without its line break; empty once the output has ended.
    std::string readLine() const {
        std::string line;
        for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    /// The exit status, or -1 when a signal ended the program.
    int wait() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int stop(int signal) {
        kill(pid_, signal);
        return wait();
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

}  // namespace tovrane

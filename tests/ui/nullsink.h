// SPDX-FileCopyrightText: 2026 The Vellumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A PulseAudio server of the caller's own, in a fresh folder, whose only output is a null sink:
// it plays in real time to nowhere, so nothing is heard and no desktop's server is touched.
// Clients reach it at server(); what it plays can be recorded from the source "null.monitor".
//
// An idle null sink renders up to two seconds ahead and, unlike a sound card's sink, cannot take
// that back for a stream that asks for less, which would then be heard two seconds late. A
// silent stream asking for 20 ms keeps it running as a sound card plays: at once.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class NullSink {
 public:
  // Starts the server and, unless `idle`, its silent stream, and waits up to ten seconds for
  // both.
  explicit NullSink(const std::string& name, bool idle = false) {
    namespace fs = std::filesystem;
    folder_ = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "runtime");
    fs::permissions(folder_ / "runtime", fs::perms::owner_all);
    socket_ = (folder_ / "native").string();
    std::ofstream(folder_ / "server.pa")
        << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << socket_ << "\n"
        << "load-module module-null-sink sink_name=null\n"
        << "set-default-sink null\n";
    const std::string home = "HOME=" + folder_.string();
    const std::string runtime = "XDG_RUNTIME_DIR=" + (folder_ / "runtime").string();
    const std::string script = (folder_ / "server.pa").string();
    log_ = (folder_ / "server.log").string();
    const char* env[] = {home.c_str(), runtime.c_str(), nullptr};
    if (!spawn(pid_,
               {"pulseaudio", "--daemonize=no", "-n", "-F", script, "--exit-idle-time=-1",
                "--use-pid-file=no", "--log-target=stderr"},
               env))
      return;
    if (!waitFor("info")) return;
    if (idle) {
      ready_ = true;
      return;
    }
    if (!spawn(silence_, {"pacat", "--server", server(), "--playback", "--latency-msec=20", "--raw",
                          "--format=s16le", "--rate=44100", "--channels=2", "/dev/zero"}))
      return;
    // Running at once: the sink no longer holds seconds rendered ahead.
    ready_ = waitFor("list sinks | awk '/^\\tLatency:/ { low = $2 < 50000 } END { exit !low }'");
  }
  ~NullSink() {
    for (const pid_t pid : {silence_, pid_}) {
      if (pid <= 0) continue;
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }
  NullSink(const NullSink&) = delete;
  NullSink& operator=(const NullSink&) = delete;

  bool ready() const { return ready_; }
  std::string server() const { return "unix:" + socket_; }
  std::filesystem::path folder() const { return folder_; }

 private:
  bool spawn(pid_t& pid, std::vector<std::string> args, const char* const* env = environ) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log_.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
    const bool started =
        posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), const_cast<char**>(env)) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) pid = -1;
    return started;
  }

  // Whether `pactl QUERY` succeeds within ten seconds.
  bool waitFor(const std::string& query) const {
    const std::string command = "pactl --server " + server() + " " + query + " >/dev/null 2>&1";
    for (int i = 0; i < 200; ++i) {
      if (std::system(command.c_str()) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  std::filesystem::path folder_;
  std::string log_;
  pid_t silence_ = -1;
  std::string socket_;
  pid_t pid_ = -1;
  bool ready_ = false;
};

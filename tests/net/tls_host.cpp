/*
 * Makes a key and a certificate with the openssl command, writes each response to a file, then
 * runs openssl's server over those files as a child process and learns its port from what it
 * prints. The constructor returns at the first setup step that fails, leaving the defaults that
 * running() reports as false. The destructor undoes as much as was reached: the process, then the
 * pipe, then the directory.
 */
#include "tls_host.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern char** environ;

namespace nettest {

namespace {

// Starts the program in `dir` (or here) with its stdout on `out` (or
// /dev/null) and stderr on /dev/null.
int spawn(std::vector<std::string> args, int out = -1, const std::string& dir = {}) {
  // argv points into the strings of args, which therefore have to stay unchanged until the spawn
  // call is over.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 loses the close-on-exec flag, so the child keeps it as stdout while the
  // pipe's own descriptors close.
  if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, 1);
  else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Changes the directory of the child alone; the test process stays where it is.
  if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

bool succeeds(std::vector<std::string> args) {
  const int pid = spawn(std::move(args));
  int status = 0;
  // The pid is tested first because waitpid(-1) would wait for any child at all.
  return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The port in the line the server writes once it listens, "ACCEPT 127.0.0.1:PORT";
// 0 when it ends before writing one.
int acceptedPort(int from) {
  std::string text;
  char chunk[256];
  for (;;) {
    const auto line = text.find("ACCEPT ");
    if (line != std::string::npos && text.find('\n', line) != std::string::npos) {
      const auto colon = text.rfind(':', text.find('\n', line));
      return colon != std::string::npos && colon > line ? std::atoi(text.c_str() + colon + 1) : 0;
    }
    const ssize_t got = ::read(from, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    // End of file arrives when the server exits, because the constructor closes its own copy of
    // the write end before it reads.
    if (got <= 0) return 0;
    text.append(chunk, std::size_t(got));
  }
}

}  // namespace

SelfSignedHost::SelfSignedHost(const std::map<std::string, std::string>& responses) {
  // mkdtemp writes the final name over the X's, so this has to be a writable array.
  char pattern[] = "/tmp/velzora-tls-XXXXXX";
  if (!::mkdtemp(pattern)) return;
  dir_ = pattern;
  const std::string key = dir_ + "/key.pem", cert = certificate();
  if (!succeeds({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                 "-keyout", key, "-out", cert, "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                 "-days", "1"}))
    return;
  // The server runs inside dir_, so a GET of /clip is answered from the file dir_/clip.
  for (const auto& [name, response] : responses) std::ofstream(dir_ + "/" + name, std::ios::binary) << response;
  // The server picks its own port, so no other test can take it first.
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  server_ = spawn({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", cert, "-key", key,
                   responses.empty() ? "-www" : "-HTTP"},
                  out[1], dir_);
  ::close(out[1]);
  serverOutput_ = out[0];  // open while it runs: it may write more
  if (server_ > 0) port_ = acceptedPort(serverOutput_);
}

SelfSignedHost::~SelfSignedHost() {
  // Guards more than a needless call: kill(-1) would signal every process this user may signal.
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  if (serverOutput_ >= 0) ::close(serverOutput_);
  if (!dir_.empty()) {
    // With an error code remove_all reports failure there and does not throw it out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
}

std::string SelfSignedHost::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

}  // namespace nettest

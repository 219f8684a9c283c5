#pragma once
// A web host on 127.0.0.1 (an ephemeral port) for the network tests. It
// serves in-memory files under /media/, one request per connection, and can
// make any path misbehave in the ways real hosts and networks do.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct Fault {
  enum class Kind {
    None,
    Status,    // answers `code` with a short body
    Silent,    // reads the request, never answers
    Stall,     // headers, then no bytes until the client goes
    Truncate,  // full Content-Length, `bytes` of body, then a clean close
    Reset,     // full Content-Length, `bytes` of body, then a TCP reset
    Corrupt,   // garbage of the file's size in place of the file
    Trickle,   // the file in pieces of `bytes` with `pause` in between
    Oversize,  // `bytes` of zeros, announced by Content-Length or not
    NoLength,  // the file with no Content-Length, ended by the close
    Redirect,  // 302 to `target` (itself when empty; a full URL when it has a scheme)
    Raw,       // `target` as the whole answer, then a clean close
    HugeHeader,  // the file, after a header line of `bytes` bytes
  };
  Kind kind = Kind::None;
  int code = 0;
  std::size_t bytes = 0;
  std::chrono::milliseconds pause{0};
  bool announced = true;
  std::string target = {};

  static Fault status(int code) { return {.kind = Kind::Status, .code = code}; }
  static Fault silent() { return {.kind = Kind::Silent}; }
  static Fault stall() { return {.kind = Kind::Stall}; }
  static Fault truncate(std::size_t after) { return {.kind = Kind::Truncate, .bytes = after}; }
  static Fault reset(std::size_t after) { return {.kind = Kind::Reset, .bytes = after}; }
  static Fault corrupt() { return {.kind = Kind::Corrupt}; }
  static Fault trickle(std::size_t piece, std::chrono::milliseconds pause) {
    return {.kind = Kind::Trickle, .bytes = piece, .pause = pause};
  }
  static Fault oversize(std::size_t size, bool announced) {
    return {.kind = Kind::Oversize, .bytes = size, .announced = announced};
  }
  static Fault noLength() { return {.kind = Kind::NoLength}; }
  static Fault redirect(std::string target = {}) { return {.kind = Kind::Redirect, .target = std::move(target)}; }
  static Fault raw(std::string answer) { return {.kind = Kind::Raw, .target = std::move(answer)}; }
  static Fault hugeHeader(std::size_t bytes) { return {.kind = Kind::HugeHeader, .bytes = bytes}; }
};

class FaultHost {
 public:
  FaultHost();
  ~FaultHost();
  FaultHost(const FaultHost&) = delete;
  FaultHost& operator=(const FaultHost&) = delete;

  void put(const std::string& name, std::vector<std::uint8_t> body);
  // Fault{} makes the path behave again.
  void inject(const std::string& name, Fault fault);
  std::string url(const std::string& name) const;

  // Requests for /media/<name> so far, HEAD included.
  std::size_t requests(const std::string& name) const;
  std::size_t openConnections() const;

  // Waits, up to the tests' patience, until the host has counted `count`
  // requests for `name`; until `count` connections are open at once; until
  // `accepted` connections came in and every one of them was closed.
  bool awaitRequests(const std::string& name, std::size_t count) const;
  bool awaitOpenConnections(std::size_t count) const;
  bool awaitAllClosed(std::size_t accepted = 1) const;

  // Closes the port and drops every connection; the host refuses from then on.
  void stop();

 private:
  struct Request {
    std::string method;
    std::string name;
  };
  void acceptConnections();
  void serve(int fd);
  // Whether the connection ends in a reset rather than a clean close.
  bool respond(int fd, const Request& request);
  bool respondWithFile(int fd, const std::vector<std::uint8_t>& body, const Fault& fault);
  bool pauseFor(std::chrono::milliseconds pause);
  void closeConnection(int fd, bool reset);

  int listener_ = -1;
  int wakePipe_[2] = {-1, -1};
  int port_ = 0;
  template <class Done>
  bool await(Done done) const;

  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  mutable std::condition_variable changed_;  // a request counted, a connection opened or closed
  bool stopping_ = false;
  std::map<std::string, std::vector<std::uint8_t>> files_;
  std::map<std::string, Fault> faults_;
  std::map<std::string, std::size_t> requests_;
  std::set<int> open_;
  std::size_t accepted_ = 0;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace nettest

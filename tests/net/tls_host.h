#pragma once
// An https host on 127.0.0.1: openssl's own test server, with a key and a
// self-signed certificate made for the test, which only a client handed
// certificate() trusts.

#include <map>
#include <string>

namespace nettest {

class SelfSignedHost {
 public:
  // Without responses it answers with its status page; with them, a GET of
  // /<name> gets the whole HTTP response given for that name.
  explicit SelfSignedHost(const std::map<std::string, std::string>& responses = {});
  ~SelfSignedHost();
  SelfSignedHost(const SelfSignedHost&) = delete;
  SelfSignedHost& operator=(const SelfSignedHost&) = delete;

  // False when openssl is not installed or the server did not come up.
  bool running() const { return server_ > 0 && port_ > 0; }
  std::string url(const std::string& path) const;
  // The certificate, for a client that is to trust it.
  std::string certificate() const { return dir_ + "/cert.pem"; }

 private:
  std::string dir_;
  int server_ = -1;
  int serverOutput_ = -1;
  int port_ = 0;
};

}  // namespace nettest

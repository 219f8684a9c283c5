/*
 * Puts counting wrappers in place of the system calls with which SQLite's default file layer
 * changes files. Each wrapper takes one off a shared counter and then goes on to the saved
 * original, unless the counter says that this change is the one to die before.
 */
#include "kill_point.h"

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace velzora {
namespace {

std::atomic<long> changesLeft{0};

void beforeChange() {
  // fetch_sub returns the value from before the subtraction. Starting at 3 the calls see 3, 2 and
  // 1, so the process dies before its third change; a start of 0 never gives 1 on the way down.
  if (changesLeft.fetch_sub(1) == 1) ::kill(::getpid(), SIGKILL);
}

// SQLite's own calls, for the replacements to go on with.
sqlite3_syscall_ptr realWrite, realPwrite, realPwrite64, realFtruncate, realUnlink;

template <class Function>
Function real(sqlite3_syscall_ptr call) {
  // SQLite hands out its calls as one generic pointer type, which must be cast back to the real
  // signature before the call.
  return reinterpret_cast<Function>(call);
}

ssize_t countedWrite(int fd, const void* bytes, size_t size) {
  beforeChange();
  return real<ssize_t (*)(int, const void*, size_t)>(realWrite)(fd, bytes, size);
}
ssize_t countedPwrite(int fd, const void* bytes, size_t size, off_t at) {
  beforeChange();
  return real<ssize_t (*)(int, const void*, size_t, off_t)>(realPwrite)(fd, bytes, size, at);
}
ssize_t countedPwrite64(int fd, const void* bytes, size_t size, off64_t at) {
  beforeChange();
  return real<ssize_t (*)(int, const void*, size_t, off64_t)>(realPwrite64)(fd, bytes, size, at);
}
int countedFtruncate(int fd, off_t size) {
  beforeChange();
  return real<int (*)(int, off_t)>(realFtruncate)(fd, size);
}
int countedUnlink(const char* path) {
  beforeChange();
  return real<int (*)(const char*)>(realUnlink)(path);
}

// False when this build of SQLite does without the call.
bool replace(sqlite3_vfs* vfs, const char* name, sqlite3_syscall_ptr& original, sqlite3_syscall_ptr replacement) {
  original = vfs->xGetSystemCall(vfs, name);
  return original && vfs->xSetSystemCall(vfs, name, replacement) == SQLITE_OK;
}

}  // namespace

void killAtStoreChange(long at) {
  // Set before the wrappers go in, so the first counted change already finds the right number.
  changesLeft = at;
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (!vfs || vfs->iVersion < 3) throw std::runtime_error("SQLite's file layer takes no replaced calls");
  bool writes = replace(vfs, "write", realWrite, reinterpret_cast<sqlite3_syscall_ptr>(&countedWrite));
  // replace() stands left of the || so that it runs even when an earlier write call was replaced;
  // otherwise some writes would go uncounted. One of the three is enough, but ftruncate and unlink
  // are both required.
  writes = replace(vfs, "pwrite", realPwrite, reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite)) || writes;
  writes = replace(vfs, "pwrite64", realPwrite64, reinterpret_cast<sqlite3_syscall_ptr>(&countedPwrite64)) || writes;
  if (!writes || !replace(vfs, "ftruncate", realFtruncate, reinterpret_cast<sqlite3_syscall_ptr>(&countedFtruncate)) ||
      !replace(vfs, "unlink", realUnlink, reinterpret_cast<sqlite3_syscall_ptr>(&countedUnlink)))
    throw std::runtime_error("SQLite's file layer lets no calls be replaced");
}

}  // namespace velzora

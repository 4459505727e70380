#include "Samtidig.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace testhjelp {

bool kjorSamtidig(int antall, const std::function<bool(int)>& jobb) {
  int start[2];
  if (::pipe(start) != 0) return false;
  std::vector<pid_t> barn;
  for (int nummer = 0; nummer < antall; ++nummer) {
    const pid_t pid = ::fork();
    if (pid < 0) break;
    if (pid == 0) {
      ::close(start[1]);
      char c;
      (void)::read(start[0], &c, 1);  // all begin when the parent closes the pipe
      ::_exit(jobb(nummer) ? 0 : 1);
    }
    barn.push_back(pid);
  }
  ::close(start[0]);
  ::close(start[1]);
  bool alle = true;
  for (const pid_t pid : barn) {
    int status = 0;
    alle = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && alle;
  }
  return alle && static_cast<int>(barn.size()) == antall;
}

}  // namespace testhjelp

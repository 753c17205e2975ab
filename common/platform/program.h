// A program of the suite as the hand-over dispatcher runs it, and the
// hand-over it asks for when it ends.
//
// Programs run one after another in one process. The dispatcher constructs
// each program afresh with the machine and the shared variables it was
// handed, calls run() once and destroys it; only the shared variables in the
// returned HandOver and the files on the drives survive into the next
// program. The dispatcher, not the program, tests that the target's program
// file is on the current drive and shows the program-diskette prompt.
//
// The shared variables travel as the ordered list of strings the programs
// declare (19 between VLPREC and VLDEPREC, 3 for the others); any byte,
// NUL and control characters included, may appear in them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace veldar::platform {

class Machine;

struct HandOver {
  // DOS name of the program to start, without extension ("VLDEPREC"); empty
  // when the suite ends here.
  std::string target;
  // The program-diskette number the target lies on (1, 2, 3); 0 starts the
  // target without testing for its program file.
  int diskette = 0;
  std::vector<std::string> shared_variables;
  // The suite ends because the program stopped after a failure it showed
  // (the ABORT display): the screen is what the user must still see.
  bool after_failure = false;

  static HandOver start(std::string target, int diskette, std::vector<std::string> shared) {
    return HandOver{std::move(target), diskette, std::move(shared)};
  }
  static HandOver end() { return HandOver{}; }
  static HandOver end_after_failure() {
    HandOver h;
    h.after_failure = true;
    return h;
  }
  bool ends() const { return target.empty(); }
};

class Program {
 public:
  virtual ~Program() = default;
  // Runs the program to its end on the machine it was made with.
  virtual HandOver run() = 0;
};

}  // namespace veldar::platform

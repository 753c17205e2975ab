// A machine, and parts of one, that hand every call to the ones they wrap.
//
// A decorator of the PC (a batch run's machine, a test's counting files or
// its person at the keyboard) changes one or two parts; deriving from
// ForwardingMachine it overrides only those, and every other part is the
// wrapped machine's own. The parts' forwarders serve the same way for a
// decorator that changes one or two calls of a part.
//
// The wrapped machine and parts must outlive the forwarders.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/machine.h"

namespace veldar::platform {

class ForwardingMachine : public Machine {
 public:
  explicit ForwardingMachine(Machine& inner) : inner_(inner) {}

  int century_pivot() const override { return inner_.century_pivot(); }
  Screen& screen() override { return inner_.screen(); }
  Keyboard& keyboard() override { return inner_.keyboard(); }
  Speaker& speaker() override { return inner_.speaker(); }
  Clock& clock() override { return inner_.clock(); }
  DosFiles& files() override { return inner_.files(); }
  Printer& printer() override { return inner_.printer(); }
  Programs& programs() override { return inner_.programs(); }
  RegisterLog& register_log() override { return inner_.register_log(); }

 protected:
  Machine& inner() { return inner_; }

 private:
  Machine& inner_;
};

class ForwardingDosFiles : public DosFiles {
 public:
  explicit ForwardingDosFiles(DosFiles& inner) : inner_(inner) {}

  int dos_major_version() const override { return inner_.dos_major_version(); }
  int current_drive() const override { return inner_.current_drive(); }
  void set_current_drive(int drive) override { inner_.set_current_drive(drive); }
  std::string current_directory(int drive) const override {
    return inner_.current_directory(drive);
  }
  int make_directory(std::string_view path) override { return inner_.make_directory(path); }
  int change_directory(std::string_view path) override { return inner_.change_directory(path); }
  int remove_directory(std::string_view path) override { return inner_.remove_directory(path); }
  std::unique_ptr<RecordFile> open_records(std::string_view path,
                                           std::size_t record_length) override {
    return inner_.open_records(path, record_length);
  }
  std::unique_ptr<SequentialFile> open_sequential(std::string_view path, OpenMode mode) override {
    return inner_.open_sequential(path, mode);
  }
  void remove(std::string_view path) override { inner_.remove(path); }
  bool exists(std::string_view path) override { return inner_.exists(path); }

 protected:
  DosFiles& inner() { return inner_; }

 private:
  DosFiles& inner_;
};

class ForwardingPrinter : public Printer {
 public:
  explicit ForwardingPrinter(Printer& inner) : inner_(inner) {}

  void open(std::string_view device) override { inner_.open(device); }
  void write(std::string_view bytes) override { inner_.write(bytes); }
  void finish() override { inner_.finish(); }
  void close() override { inner_.close(); }
  bool is_open() const override { return inner_.is_open(); }
  void end_of_program() override { inner_.end_of_program(); }

 protected:
  Printer& inner() { return inner_; }

 private:
  Printer& inner_;
};

class ForwardingKeyboard : public Keyboard {
 public:
  explicit ForwardingKeyboard(Keyboard& inner) : inner_(inner) {}

  Key wait_key() override { return inner_.wait_key(); }
  std::optional<Key> poll() override { return inner_.poll(); }
  void flush_type_ahead() override { inner_.flush_type_ahead(); }
  std::uint8_t flags() const override { return inner_.flags(); }
  void set_flags(std::uint8_t flags) override { inner_.set_flags(flags); }
  void arm_trap(Key key) override { inner_.arm_trap(key); }
  void disarm_trap(Key key) override { inner_.disarm_trap(key); }
  bool trap_armed(Key key) const override { return inner_.trap_armed(key); }
  std::optional<Key> take_trap() override { return inner_.take_trap(); }

 protected:
  Keyboard& inner() { return inner_; }

 private:
  Keyboard& inner_;
};

}  // namespace veldar::platform

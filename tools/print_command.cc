// `veldar print FILE --pdf OUT [--install DIR]`: a printout as the suite
// writes it, turned into a PDF.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "outputs/pdf_pages.h"
#include "outputs/printout.h"
#include "outside/installation.h"
#include "tools/command_support.h"
#include "tools/commands.h"

namespace veldar::tools {

namespace {

struct PrintOptions {
  std::string file;
  std::string pdf;
  std::string install;
};

void print(const PrintOptions& o) {
  std::ifstream in(o.file, std::ios::binary);
  if (!in) throw std::runtime_error(o.file + ": cannot be read");
  // The whole printout is read in binary, so that the printer's control bytes arrive unchanged.
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // The controls must be those the printout was written with, since read_printout() is given them
  // to interpret the bytes; --install is for a printer with sequences of its own.
  const outputs::PrinterControls controls =
      o.install.empty() ? outputs::PrinterControls::usual()
                        : printer_controls(outside::Installation::load(o.install).hand_off_block());
  const auto pages = outputs::read_printout(bytes, controls);
  outputs::write_pdf(pages, o.pdf);
  // The page count goes to standard error, which leaves standard output empty.
  std::cerr << "veldar: " << pages.size() << (pages.size() == 1 ? " page" : " pages")
            << " written to " << o.pdf << "\n";
}

}  // namespace

void add_print_command(CLI::App& app) {
  // Shared with the callback, because parsing fills the options and runs print() after this
  // function has returned. What print() throws passes through app.parse() to main, which prints
  // the message and returns 1.
  auto options = std::make_shared<PrintOptions>();
  CLI::App* c = app.add_subcommand("print", "A printout of the suite (any program's) as a PDF");
  c->add_option("FILE", options->file, "The printer file, as a program wrote it")->required();
  c->add_option("--pdf", options->pdf, "The PDF to write")->required();
  c->add_option("--install", options->install,
                "Installation folder whose INSTALL.CFG gives the printer's control sequences "
                "(default: form feed, SI, ESC SI, DC2)");
  c->callback([options] { print(*options); });
}

}  // namespace veldar::tools

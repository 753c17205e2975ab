// The data diskettes of the demo installation, written from the registers
// built into the program (outside/sample_register.h): the company of the
// late 1980s as it stands, and today's company booked through its last
// closed year.
#pragma once

#include <filesystem>

namespace veldar::tools {

// The month today's company was booked through: the final runs of its kept
// books (IRS and internal) for every year up to it have been made.
inline constexpr char kCurrentCompanyBookedThrough[] = "12/25";

// Writes the sample company's three files into `folder` (replacing them
// when `replace`).
void write_sample_company(const std::filesystem::path& folder, bool replace);

// Writes today's company into `folder` and books it through
// kCurrentCompanyBookedThrough: the final runs of books 1 and 2, as
// `veldar depreciate --final` makes them.
void write_current_company(const std::filesystem::path& folder, bool replace);

}  // namespace veldar::tools

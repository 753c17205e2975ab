#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "outputs/render_api.h"

namespace veldar::outputs {

namespace {

namespace fs = std::filesystem;

constexpr char kModuleName[] = "libveldar_render.so";

// Where the module may be: named by VELDAR_RENDER_MODULE, beside the running
// executable (the build tree), where the install put it as seen from the
// executable's folder (<prefix>/lib/veldar from <prefix>/bin: found from
// the executable, so that an installed tree moved elsewhere, a package
// unpacked into a scratch root, still finds its own), in ../lib from it, or
// where the build put it.
std::vector<fs::path> places() {
  std::vector<fs::path> out;
  if (const char* named = std::getenv("VELDAR_RENDER_MODULE"); named && *named)
    out.push_back(named);
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    out.push_back(self.parent_path() / kModuleName);
#ifdef VELDAR_INSTALLED_MODULE_DIR
    // Relative to the executable's folder, or absolute: fs::path's / keeps an absolute one.
    out.push_back((self.parent_path() / VELDAR_INSTALLED_MODULE_DIR).lexically_normal() /
                  kModuleName);
#endif
    out.push_back(self.parent_path().parent_path() / "lib" / kModuleName);
  }
#ifdef VELDAR_RENDER_MODULE
  out.push_back(VELDAR_RENDER_MODULE);
#endif
  return out;
}

const RenderFunctions* load(std::string& why) {
  for (const fs::path& p : places()) {
    std::error_code ec;
    if (!fs::exists(p, ec)) continue;
    void* module = ::dlopen(p.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      why = p.string() + ": " + ::dlerror();
      continue;
    }
    using Entry = const RenderFunctions* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, kRenderEntry));
    const RenderFunctions* f = entry != nullptr ? entry() : nullptr;
    if (f != nullptr && f->version == kRenderVersion) return f;
    why = p.string() + ": not the module of this build";
  }
  if (why.empty()) why = std::string(kModuleName) + " is not beside the program";
  return nullptr;
}

}  // namespace

const RenderFunctions& render_functions() {
  static std::once_flag once;
  static const RenderFunctions* functions = nullptr;
  static std::string why;
  std::call_once(once, [] { functions = load(why); });
  if (functions == nullptr) {
    throw std::runtime_error("the PDF and workbook module cannot be loaded: " + why);
  }
  return *functions;
}

}  // namespace veldar::outputs

// The module's one entry point: the table of its functions.
#include "outputs/render/render.h"

extern "C" const veldar::outputs::RenderFunctions* veldar_render_functions() {
  static const veldar::outputs::RenderFunctions functions{
      veldar::outputs::kRenderVersion, veldar::outputs::render::write_pdf,
      veldar::outputs::render::write_xlsx, veldar::outputs::render::read_xlsx};
  return &functions;
}

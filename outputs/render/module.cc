// The module's one entry point: the table of its functions.
#include "outputs/render/render.h"

extern "C" const veldar::outputs::RenderFunctions* veldar_render_functions() {
  namespace render = veldar::outputs::render;
  // The initializers are positional, so their order has to match the members of RenderFunctions,
  // the version first. Being static, the table is built on the first call and outlives it: callers
  // may keep the pointer and must not free it.
  static const veldar::outputs::RenderFunctions functions{veldar::outputs::kRenderVersion,
                                                          render::write_pdf,
                                                          render::write_xlsx,
                                                          render::read_xlsx,
                                                          render::open_xlsx_rows,
                                                          render::write_xlsx_row,
                                                          render::close_xlsx_rows,
                                                          render::drop_xlsx_rows};
  return &functions;
}

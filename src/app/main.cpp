// quillet: the EXFOR compilation editor.
#include <exception>

#include "app/QuilletApplication.h"
#include "app/editor_start.h"
#include "core/widgets/Error.h"

int main(int argc, char** argv) {
  quillet::QuilletApplication app(argc, argv);
  try {
    return quillet::RunEditor(app);
  } catch (...) {
    quillet::ShowUnexpectedException(std::current_exception());
    return 1;
  }
}

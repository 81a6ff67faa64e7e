// PDF export until import and export is built: it answers that it is not
// available yet.
#include "frame/command_bodies.h"

namespace inkmeadow {

OrderedJson export_novel_pdf_command(AppHandle&, const io::PdfExportRequest&) {
  throw CommandError(kCommandNotBuilt);
}

}  // namespace inkmeadow

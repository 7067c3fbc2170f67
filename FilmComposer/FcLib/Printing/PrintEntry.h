#pragma once

#include <vector>

#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Printing/PageBuilder.h"
#include "Services/ServiceSlot.h"

class TiXmlDocument;
class wxFileName;
class wxPrinter;
class wxPrintout;

namespace FcLib {

// How a print job ended.
enum class PrintOutcome { Printed, Cancelled, Failed };

// Runs a print job: the system's print dialog, then the toolkit's page loop on the printout. Without
// one installed the toolkit's printer runs the job (through the desktop's print dialog, to a system
// printer or to a file); tests install one that prints into a PDF file without a dialog, as the
// printing framework calls a printout. GUI thread; returns when the job has ended.
class PrintJobRunner {
public:
    virtual PrintOutcome Run(wxPrinter& printer, wxPrintout& printout) = 0;

protected:
    ~PrintJobRunner() = default;
};

namespace Services {
Orvane::ServiceSlot<PrintJobRunner>& PrintJobRunners();
} // namespace Services

// Composes the page layouts with the images and prints them after the print dialog: the display
// conventions read again from the user's settings, the film composer's art in front of the suite's for
// the time of the job, the images in a pool of their own. Only reads the lists; the data sets they
// point to must live through the call. A job that fails (not one cancelled) is told in a message box.
// GUI thread; returns when the job has ended.
void PrintLayouts(const std::vector<ImageEntry>& images, const std::vector<PageLayout>& layouts);

// Prints a stored print template with the images of the pool (caller's) after the print dialog, its
// image frames filled from the pool (by the image type a frame names, else its images in turn) and a
// sheet more for each page of images a frame holds beyond its first. How the job ended; a file that is
// missing or cannot be read prints nothing and answers Failed without a word (the reason is logged),
// and is not created. A job that fails is told in a message box. GUI thread.
PrintOutcome PrintTemplateFile(const wxFileName& file, DataObjectPool* pool);
// The same for a template read already.
PrintOutcome PrintTemplate(const TiXmlDocument& document, DataObjectPool* pool);

} // namespace FcLib

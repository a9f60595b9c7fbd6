// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Complaint.h"

#include "base/VisibleText.h"
#include "batch/DocumentFiles.h"

#include <cstdio>

namespace zensoria::cli {

// Builds the whole line before handing it over, so stderr gets one write and a flush; the QString
// form is turned into bytes and ends here too.
void complain(const std::string &text)
{
    const std::string bytes = "zensoria-auswertung: " + base::visibleText(text) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

void complain(const QString &text)
{
    complain(batch::textBytes(text));
}

} // namespace zensoria::cli

#pragma once

#include <QString>
#include <QStringList>

namespace vantoro::sandbox {

// Writes a resume file for the sandbox's import to take, one for each of its failures, one
// that is not a resume at all, and a PDF for the knowledge import to extract and one for it to
// fail, into `folder` (made when missing). Gives the files' names,
// or an empty list when the folder cannot be written.
QStringList writeSampleResumeFiles(const QString& folder);

} // namespace vantoro::sandbox

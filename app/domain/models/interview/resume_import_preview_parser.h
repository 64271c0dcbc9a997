#pragma once

#include "domain/models/interview/resume.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vantoro {

// The titles and separator a partial resume is shown with, in the screen's language.
struct ResumeImportPreviewTitles {
    QString educationTitle;
    QString experienceTitle;
    QString listSeparator;
    QString personalInfoTitle;
    QString projectsTitle;
    QString skillsTitle;
    QString summaryTitle;
};

// Turns whatever preview text has arrived into a partial resume for display: a fenced JSON
// object, possibly cut anywhere, read forgivingly. Never fails; nothing when nothing is there yet.
class ResumeImportPreviewParser {
public:
    [[nodiscard]] static std::optional<Resume> tryParse(QStringView text, const ResumeImportPreviewTitles& titles);

    // The text without the ```json fence around it.
    [[nodiscard]] static QStringView stripJsonFence(QStringView text);
};

} // namespace vantoro

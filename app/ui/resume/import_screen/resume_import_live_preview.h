#pragma once

#include "domain/models/interview/resume.h"
#include "domain/models/interview/resume_import_preview_parser.h"
#include "domain/models/interview/resume_import_preview_state.h"

#include <QString>

#include <optional>

namespace vantoro {

// The titles and list separator a partial resume shows in the app's language.
[[nodiscard]] ResumeImportPreviewTitles resumeImportPreviewTitles(const QString& languageCode);

// The partial resume the import screen shows while the service writes it: read again only
// when the folded text changed, kept when a later text yields nothing, dropped when the
// preview starts over or has a hole.
class ResumeImportLivePreview {
public:
    // Brings the preview up to date with the import's folded text, or clears it when the
    // import is gone; true when what is shown changed.
    bool refresh(const ResumeImportPreviewState* state, const ResumeImportPreviewTitles& titles);

    [[nodiscard]] const std::optional<Resume>& visible() const { return m_visible; }
    [[nodiscard]] bool hasVisible() const { return m_visible.has_value(); }

private:
    bool clear();

    std::optional<qint64> m_generation;
    std::optional<QString> m_lastParsedText;
    std::optional<Resume> m_visible;
};

} // namespace vantoro

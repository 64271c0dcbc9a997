/*
 * Keeps the last partial resume that could be read from the import's growing text. `refresh` first
 * drops what belongs to an older generation or a text with a hole, then parses only text it has
 * not tried yet, and reports whether the visible resume changed so that the caller can skip
 * needless updates.
 */
#include "ui/resume/import_screen/resume_import_live_preview.h"

namespace vantoro {

ResumeImportPreviewTitles resumeImportPreviewTitles(const QString& languageCode)
{
    static const ResumeImportPreviewTitles chinese{.educationTitle = u"教育经历"_qs,
                                                   .experienceTitle = u"工作经历"_qs,
                                                   .listSeparator = u"、"_qs,
                                                   .personalInfoTitle = u"个人信息"_qs,
                                                   .projectsTitle = u"项目经历"_qs,
                                                   .skillsTitle = u"技能"_qs,
                                                   .summaryTitle = u"自我评价"_qs};
    static const ResumeImportPreviewTitles english{.educationTitle = u"Education"_qs,
                                                   .experienceTitle = u"Experience"_qs,
                                                   .listSeparator = u", "_qs,
                                                   .personalInfoTitle = u"Personal Info"_qs,
                                                   .projectsTitle = u"Projects"_qs,
                                                   .skillsTitle = u"Skills"_qs,
                                                   .summaryTitle = u"Summary"_qs};
    // Only the exact code "zh" picks Chinese; a longer one such as "zh-CN" gets English.
    return languageCode == u"zh" ? chinese : english;
}

bool ResumeImportLivePreview::refresh(const ResumeImportPreviewState* state, const ResumeImportPreviewTitles& titles)
{
    if (!state)
        return clear();
    bool changed = false;
    // `m_generation` starts empty, so the first state always enters here. While a hole lasts, each
    // refresh clears again, but only the one that removes a visible resume returns true.
    if (state->generation() != m_generation || state->hasGap()) {
        m_generation = state->generation();
        changed = clear();
    }
    // A preview with a hole stays hidden until it starts over.
    if (state->hasGap() || state->text().isEmpty() || (m_lastParsedText && *m_lastParsedText == state->text()))
        return changed;
    // Noted before parsing, so a text that yields nothing is not parsed again until it changes.
    m_lastParsedText = state->text().toString();
    std::optional<Resume> parsed = ResumeImportPreviewParser::tryParse(state->text(), titles);
    if (!parsed || parsed == m_visible)
        return changed;
    m_visible = std::move(parsed);
    return true;
}

bool ResumeImportLivePreview::clear()
{
    // Forgotten even when nothing is visible, so a new generation that begins with the same text
    // is still parsed.
    m_lastParsedText.reset();
    if (!m_visible)
        return false;
    m_visible.reset();
    return true;
}

} // namespace vantoro

#pragma once

#include "domain/models/interview/resume_custom_section_item.h"
#include "domain/models/interview/resume_education_item.h"
#include "domain/models/interview/resume_experience_item.h"
#include "domain/models/interview/resume_personal_info.h"
#include "domain/models/interview/resume_project_item.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>

namespace vantoro {

enum class ResumeEditorKeyboard { text, phone, email, multiline };

// One field of a section's form, the same on the page and in the dialog but for its height.
struct ResumeEditorField {
    QString key;
    const char* labelId;
    // 0: the field fills what its card leaves.
    int pageLines;
    int dialogLines;
    ResumeEditorKeyboard keyboard;
    QString icon;
};

// Which form a field table is shown in.
enum class ResumeEditorForm { page, dialog };

// What a section kind's editors show besides its fields.
struct ResumeEditorKind {
    QList<ResumeEditorField> fields;
    // The dialog's icon.
    QString dialogIcon;
    // The field that names an entry of the dialog's list, and the two under its name.
    int titleField = 0;
    std::array<int, 2> subtitleFields{1, 2};
};

// The field table of a kind and the members its fields edit, in the order shown. An item is
// edited as its texts, one per field.
template<typename Item>
struct ResumeEditorTable;

template<>
struct ResumeEditorTable<ResumePersonalInfo> {
    static const ResumeEditorKind& kind();
    static constexpr std::array members{&ResumePersonalInfo::name, &ResumePersonalInfo::phone,
                                        &ResumePersonalInfo::email, &ResumePersonalInfo::other};
};

template<>
struct ResumeEditorTable<ResumeExperienceItem> {
    static const ResumeEditorKind& kind();
    static constexpr std::array members{&ResumeExperienceItem::company, &ResumeExperienceItem::position,
                                        &ResumeExperienceItem::duration, &ResumeExperienceItem::location,
                                        &ResumeExperienceItem::description};
};

template<>
struct ResumeEditorTable<ResumeEducationItem> {
    static const ResumeEditorKind& kind();
    static constexpr std::array members{&ResumeEducationItem::institution, &ResumeEducationItem::degreeProgram,
                                        &ResumeEducationItem::duration, &ResumeEducationItem::location,
                                        &ResumeEducationItem::description};
};

template<>
struct ResumeEditorTable<ResumeProjectItem> {
    static const ResumeEditorKind& kind();
    static constexpr std::array members{&ResumeProjectItem::name, &ResumeProjectItem::role,
                                        &ResumeProjectItem::duration, &ResumeProjectItem::location,
                                        &ResumeProjectItem::description};
};

template<>
struct ResumeEditorTable<ResumeCustomSectionItem> {
    static const ResumeEditorKind& kind();
    static constexpr std::array members{&ResumeCustomSectionItem::sectionTitle,
                                        &ResumeCustomSectionItem::sectionContent};
};

// The item's texts in field order.
template<typename Item>
[[nodiscard]] QStringList editorTextsOf(const Item& item)
{
    QStringList texts;
    for (QString Item::*member : ResumeEditorTable<Item>::members)
        texts.append(item.*member);
    return texts;
}

// `base` with its edited members taken from `texts`; members no field edits stay as they are.
template<typename Item>
[[nodiscard]] Item editorItemOf(const QStringList& texts, Item base = {})
{
    qsizetype field = 0;
    for (QString Item::*member : ResumeEditorTable<Item>::members)
        base.*member = texts.value(field++);
    return base;
}

template<typename Item>
[[nodiscard]] QList<QStringList> editorTextsOfAll(const QList<Item>& items)
{
    QList<QStringList> all;
    for (const Item& item : items)
        all.append(editorTextsOf(item));
    return all;
}

template<typename Item>
[[nodiscard]] QList<Item> editorItemsOf(const QList<QStringList>& all)
{
    QList<Item> items;
    for (const QStringList& texts : all)
        items.append(editorItemOf<Item>(texts));
    return items;
}

// The fields as QML lays them out: key, label (in the current language), lines, input hints
// of the keyboard, icon.
[[nodiscard]] QVariantList editorFieldsForQml(const ResumeEditorKind& kind, ResumeEditorForm form);

// A dialog entry's name: its first field, or the section title and its position from 1.
[[nodiscard]] QString editorEntryTitle(const ResumeEditorKind& kind, const QStringList& texts,
                                       const QString& sectionTitle, qsizetype index);
// The two further fields that are not empty, joined with " · ".
[[nodiscard]] QString editorEntrySubtitle(const ResumeEditorKind& kind, const QStringList& texts);
// A page card's heading: the section title, a blank and the position from 1.
[[nodiscard]] QString editorCardHeading(const QString& sectionTitle, qsizetype index);

// The custom-section editor's title: "Add custom section" for a new section, else the
// section's own title; the dialog also falls back to it when that title is empty.
[[nodiscard]] QString customSectionEditorTitle(bool isNew, const QString& sectionTitle, ResumeEditorForm form);

} // namespace vantoro

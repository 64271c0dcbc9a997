/*
 * Holds the form layout of each resume section kind and derives from it what the editors show.
 * Each kind() returns one table whose field order must match the `members` array beside its
 * declaration, because texts travel as a plain string list and are matched to fields by position
 * alone. editorFieldsForQml() turns a table into maps for the form, while the title and subtitle
 * functions pick texts out of the list by the table's indexes. Those lookups tolerate short lists,
 * since QStringList::value() gives an empty string past the end.
 */
#include "ui/resume/editors/resume_editor_fields.h"

#include <QVariantMap>

namespace vantoro {

namespace {

using Keyboard = ResumeEditorKeyboard;

// The fields after the first two of every list kind.
QList<ResumeEditorField> withTimePlaceAndDescription(QList<ResumeEditorField> firstTwo)
{
    // These land at positions 2 to 4, where the list kinds' `members` arrays have duration,
    // location and description. A field added or moved here needs the same change in the three
    // arrays, or texts are written into the wrong member.
    firstTwo.append({
        //% "Date"
        {u"duration"_qs, QT_TRID_NOOP("resume_editor_date"), 1, 1, Keyboard::text, u"date_range"_qs},
        //% "Location"
        {u"location"_qs, QT_TRID_NOOP("resume_editor_location"), 1, 1, Keyboard::text, u"location_on"_qs},
        //% "Description"
        {u"description"_qs, QT_TRID_NOOP("resume_editor_description"), 5, 6, Keyboard::multiline, u"description"_qs},
    });
    return firstTwo;
}

int inputHints(Keyboard keyboard)
{
    // Without a default label, a compiler can warn when a new keyboard kind has no case here; the
    // return after the switch covers values outside the enum.
    switch (keyboard) {
    case Keyboard::text:
        return Qt::ImhNone;
    case Keyboard::phone:
        return Qt::ImhDialableCharactersOnly;
    case Keyboard::email:
        return Qt::ImhEmailCharactersOnly;
    case Keyboard::multiline:
        return Qt::ImhMultiLine;
    }
    return Qt::ImhNone;
}

} // namespace

const ResumeEditorKind& ResumeEditorTable<ResumePersonalInfo>::kind()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The table stores label ids rather than translated text, which keeps it independent of the
    // language in use when it is built.
    static const ResumeEditorKind kind{
        .fields = {
            //% "Name"
            {u"name"_qs, QT_TRID_NOOP("resume_editor_name"), 1, 1, Keyboard::text, u"person"_qs},
            //% "Phone"
            {u"phone"_qs, QT_TRID_NOOP("resume_editor_phone"), 1, 1, Keyboard::phone, u"phone"_qs},
            //% "Email"
            {u"email"_qs, QT_TRID_NOOP("resume_editor_email"), 1, 1, Keyboard::email, u"email"_qs},
            //% "Other"
            {u"other"_qs, QT_TRID_NOOP("resume_editor_other"), 3, 3, Keyboard::multiline, u"info"_qs},
        },
        .dialogIcon = u"person"_qs,
    };
    return kind;
}

const ResumeEditorKind& ResumeEditorTable<ResumeExperienceItem>::kind()
{
    // Company is position 0 and so names an entry; job title and date, positions 1 and 2, form its
    // subtitle.
    static const ResumeEditorKind kind{
        .fields = withTimePlaceAndDescription({
            //% "Company"
            {u"company"_qs, QT_TRID_NOOP("resume_editor_company"), 1, 1, Keyboard::text, u"business"_qs},
            //% "Job Title"
            {u"position"_qs, QT_TRID_NOOP("resume_editor_job_title"), 1, 1, Keyboard::text, u"work"_qs},
        }),
        .dialogIcon = u"work_outline"_qs,
    };
    return kind;
}

const ResumeEditorKind& ResumeEditorTable<ResumeEducationItem>::kind()
{
    static const ResumeEditorKind kind{
        .fields = withTimePlaceAndDescription({
            //% "School"
            {u"institution"_qs, QT_TRID_NOOP("resume_editor_school"), 1, 1, Keyboard::text, u"school"_qs},
            //% "Degree & Major"
            {u"degreeProgram"_qs, QT_TRID_NOOP("resume_editor_degree_major"), 1, 1, Keyboard::text, u"bookmarks"_qs},
        }),
        .dialogIcon = u"school"_qs,
    };
    return kind;
}

const ResumeEditorKind& ResumeEditorTable<ResumeProjectItem>::kind()
{
    static const ResumeEditorKind kind{
        .fields = withTimePlaceAndDescription({
            //% "Project Name"
            {u"name"_qs, QT_TRID_NOOP("resume_editor_project_name"), 1, 1, Keyboard::text, u"source"_qs},
            //% "Role"
            {u"role"_qs, QT_TRID_NOOP("resume_editor_role"), 1, 1, Keyboard::text, u"person_pin"_qs},
        }),
        .dialogIcon = u"folder_open"_qs,
    };
    return kind;
}

const ResumeEditorKind& ResumeEditorTable<ResumeCustomSectionItem>::kind()
{
    // This kind has two fields but keeps the default subtitle indexes 1 and 2. Index 2 lies past
    // its texts, reads as empty and is dropped, so a subtitle would show the content alone.
    static const ResumeEditorKind kind{
        .fields = {
            //% "Title"
            {u"sectionTitle"_qs, QT_TRID_NOOP("resume_editor_title"), 1, 1, Keyboard::text, u"title"_qs},
            //% "Content"
            {u"sectionContent"_qs, QT_TRID_NOOP("resume_editor_content"), 0, 8, Keyboard::multiline,
             u"text_fields"_qs},
        },
        .dialogIcon = u"notes"_qs,
    };
    return kind;
}

QVariantList editorFieldsForQml(const ResumeEditorKind& kind, ResumeEditorForm form)
{
    QVariantList fields;
    // The map keys are the names the QML side reads. Labels are translated at this point, so after
    // a language change the list has to be built again. For the custom section's content, `lines`
    // is 0 on the page and 8 in the dialog.
    for (const ResumeEditorField& field : kind.fields) {
        fields.append(QVariantMap{
            {u"key"_qs, field.key},
            {u"label"_qs, qtTrId(field.labelId)},
            {u"lines"_qs, form == ResumeEditorForm::page ? field.pageLines : field.dialogLines},
            {u"inputHints"_qs, inputHints(field.keyboard)},
            {u"icon"_qs, field.icon},
        });
    }
    return fields;
}

QString editorEntryTitle(const ResumeEditorKind& kind, const QStringList& texts, const QString& sectionTitle,
                         qsizetype index)
{
    // With an empty first text, a section titled Projects and index 2, the entry is called
    // "Projects 3".
    const QString named = texts.value(kind.titleField);
    return named.isEmpty() ? editorCardHeading(sectionTitle, index) : named;
}

QString editorEntrySubtitle(const ResumeEditorKind& kind, const QStringList& texts)
{
    QStringList shown;
    // Empty texts are skipped before joining, so no separator is left dangling: "Engineer" and
    // "2020" give "Engineer · 2020", while an empty job title gives just "2020".
    for (const int field : kind.subtitleFields) {
        if (!texts.value(field).isEmpty())
            shown.append(texts.value(field));
    }
    return shown.join(u" · "_qs);
}

QString customSectionEditorTitle(bool isNew, const QString& sectionTitle, ResumeEditorForm form)
{
    // On the page, an existing section with an empty title keeps that empty title; only the dialog
    // replaces it.
    if (isNew || (form == ResumeEditorForm::dialog && sectionTitle.isEmpty())) {
        //% "Add custom section"
        return qtTrId("resume_editor_add_custom_section");
    }
    return sectionTitle;
}

QString editorCardHeading(const QString& sectionTitle, qsizetype index)
{
    // The index counts from 0, so the first card reads as number 1.
    return sectionTitle + u' ' + QString::number(index + 1);
}

} // namespace vantoro

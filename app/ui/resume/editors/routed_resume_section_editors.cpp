/*
 * Opens each section's editor in one of two ways and brings the result back to the caller's
 * onSave. On compact layouts the value and its sinks go into a route map, and the pushed page
 * answers through the sinks. On other layouts a coroutine shows a dialog over a model in its own
 * frame and reads that model once the dialog has ended. In both ways the editor may outlast this
 * object, so the sinks are watched through QPointer and the dialog coroutines check that the
 * object still exists before they report.
 */
#include "ui/resume/editors/routed_resume_section_editors.h"

#include "ui/core/navigation/route_extra_values.h"
#include "ui/resume/editors/resume_editor_fields.h"
#include "ui/resume/editors/resume_repeated_section_dialog_model.h"
#include "ui/resume/editors/resume_section_edit_sink.h"
#include "utils/detached.h"
#include "utils/dialog_presenter.h"
#include "utils/page_navigator.h"

#include <QUrl>

namespace vantoro {

namespace {

QUrl editorDialog(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/editors/"_qs + file);
}

// A sink whose value reaches `onSave` only when it is of the section's type.
template<typename T>
ResumeSectionEditSink* sinkTo(std::function<void(T)> onSave, QObject* parent)
{
    // The sink is a child of `parent`, so it goes with the parent if showPage has not deleted it
    // before. A value of another type is dropped silently, but still uses up the sink's single
    // delivery.
    return new ResumeSectionEditSink(
        [onSave = std::move(onSave)](const QVariant& value) {
            if (const std::optional<T> typed = route_extra::as<T>(value); typed && onSave)
                onSave(*typed);
        },
        parent);
}

} // namespace

RoutedResumeSectionEditors::RoutedResumeSectionEditors(PageNavigator& navigator, DialogPresenter& dialogs,
                                                       QObject* parent)
    : ResumeSectionEditors(parent)
    , m_navigator(navigator)
    , m_dialogs(dialogs)
{
}

void RoutedResumeSectionEditors::editPersonalInfo(ResumeViewLayout::Value layout, ResumePersonalInfo info,
                                                  QString sectionTitle, SaveAction<ResumePersonalInfo> onSave)
{
    if (layout == ResumeViewLayout::Compact) {
        // The keys must be those resumeEditorPage reads, because a value under another key would
        // open as an empty form.
        pushEditor(u"/resumes/editor/personal-info"_qs,
                   {{u"personalInfo"_qs, QVariant::fromValue(info)}, {u"sectionTitle"_qs, sectionTitle}},
                   sinkTo(std::move(onSave), this));
        return;
    }
    const ResumeEditorKind& kind = ResumeEditorTable<ResumePersonalInfo>::kind();
    ResumeRecordDialogModel::Record record{
        .title = std::move(sectionTitle),
        .iconName = kind.dialogIcon,
        .fields = editorFieldsForQml(kind, ResumeEditorForm::dialog),
        .texts = editorTextsOf(info),
        .canDelete = false,
    };
    // The avatar is not edited here and goes back as it came.
    runDetached(this, editRecordInDialog(std::move(record), [info, onSave](const ResumeRecordDialogModel& dialog) {
                    // A dialog left without saving ends with Outcome::none and calls nothing.
                    if (dialog.outcome() == ResumeRecordDialogModel::Outcome::saved && onSave)
                        onSave(editorItemOf(dialog.texts(), info));
                }));
}

void RoutedResumeSectionEditors::editExperience(ResumeViewLayout::Value layout, QList<ResumeExperienceItem> items,
                                                QString sectionTitle, SaveAction<QList<ResumeExperienceItem>> onSave)
{
    // Location, key and item type belong together: the page behind this location looks for a
    // QList<ResumeExperienceItem> under "experiences".
    editList(layout, u"/resumes/editor/experience"_qs, u"experiences"_qs, std::move(items), std::move(sectionTitle),
             std::move(onSave));
}

void RoutedResumeSectionEditors::editEducation(ResumeViewLayout::Value layout, QList<ResumeEducationItem> items,
                                               QString sectionTitle, SaveAction<QList<ResumeEducationItem>> onSave)
{
    editList(layout, u"/resumes/editor/education"_qs, u"educationList"_qs, std::move(items), std::move(sectionTitle),
             std::move(onSave));
}

void RoutedResumeSectionEditors::editProjects(ResumeViewLayout::Value layout, QList<ResumeProjectItem> items,
                                              QString sectionTitle, SaveAction<QList<ResumeProjectItem>> onSave)
{
    editList(layout, u"/resumes/editor/project"_qs, u"projects"_qs, std::move(items), std::move(sectionTitle),
             std::move(onSave));
}

void RoutedResumeSectionEditors::editCustomSection(ResumeViewLayout::Value layout, bool isNew,
                                                   ResumeCustomSectionItem section,
                                                   SaveAction<CustomSectionEditResult> onSave)
{
    if (layout == ResumeViewLayout::Compact) {
        // The section type is spelled out because it cannot be deduced from a lambda. The lambda
        // wraps the edited section in the result type that saving and deleting share.
        auto* saveSink = sinkTo<ResumeCustomSectionItem>(
            [onSave](ResumeCustomSectionItem edited) {
                if (onSave)
                    onSave(CustomSectionEditResult{.section = std::move(edited), .deleted = false});
            },
            this);
        // Stays null for a new section, so pushEditor adds no "onDelete" to the map.
        ResumeSectionEditSink* deleteSink = nullptr;
        if (!isNew) {
            // Made directly and not through sinkTo, whose type check has no place here: a deletion
            // delivers an empty value, and the action ignores it.
            deleteSink = new ResumeSectionEditSink(
                [onSave](const QVariant&) {
                    if (onSave)
                        onSave(CustomSectionEditResult{.section = std::nullopt, .deleted = true});
                },
                this);
        }
        // The route decides whether the page accepts "onDelete", while "isNew" in the map sets its
        // title, so both have to come from the same flag.
        const QString location
            = isNew ? u"/resumes/editor/custom-section"_qs : u"/resumes/editor/custom-section-existing"_qs;
        // No "sectionTitle" is passed, since the page builds its title from "isNew" and the
        // section itself.
        pushEditor(location, {{u"isNew"_qs, isNew}, {u"section"_qs, QVariant::fromValue(section)}}, saveSink,
                   deleteSink);
        return;
    }
    const ResumeEditorKind& kind = ResumeEditorTable<ResumeCustomSectionItem>::kind();
    ResumeRecordDialogModel::Record record{
        .title = customSectionEditorTitle(isNew, section.sectionTitle, ResumeEditorForm::dialog),
        .iconName = kind.dialogIcon,
        .fields = editorFieldsForQml(kind, ResumeEditorForm::dialog),
        .texts = editorTextsOf(section),
        .canDelete = !isNew,
    };
    // onSave is captured by value, because this function returns while the dialog may still be
    // open.
    runDetached(this, editRecordInDialog(std::move(record), [onSave](const ResumeRecordDialogModel& dialog) {
                    if (!onSave)
                        return;
                    // Saving carries a section and deleting carries none, so the receiver can tell
                    // them apart by `deleted` as well as by the optional.
                    switch (dialog.outcome()) {
                    case ResumeRecordDialogModel::Outcome::none:
                        return;
                    case ResumeRecordDialogModel::Outcome::saved:
                        onSave(CustomSectionEditResult{.section = editorItemOf<ResumeCustomSectionItem>(dialog.texts()),
                                                       .deleted = false});
                        return;
                    case ResumeRecordDialogModel::Outcome::deleted:
                        onSave(CustomSectionEditResult{.section = std::nullopt, .deleted = true});
                        return;
                    }
                }));
}

// Shared by the three list sections. `key` goes into the map unchecked, so each caller must pass
// the one its page reads.
template<typename Item>
void RoutedResumeSectionEditors::editList(ResumeViewLayout::Value layout, const QString& location, const QString& key,
                                          QList<Item> items, QString sectionTitle, SaveAction<QList<Item>> onSave)
{
    if (layout == ResumeViewLayout::Compact) {
        pushEditor(location, {{key, QVariant::fromValue(items)}, {u"sectionTitle"_qs, sectionTitle}},
                   sinkTo(std::move(onSave), this));
        return;
    }
    runDetached(this, editListInDialog(std::move(items), std::move(sectionTitle), std::move(onSave)));
}

// The parameters are taken by value so that they live in the coroutine's frame; references to the
// caller's variables could dangle after the first suspension.
template<typename Item>
QCoro::Task<void> RoutedResumeSectionEditors::editListInDialog(QList<Item> items, QString sectionTitle,
                                                               SaveAction<QList<Item>> onSave)
{
    // Taken before the wait, as `this` may be destroyed while the dialog is open.
    const QPointer<RoutedResumeSectionEditors> self(this);
    // The model lives in this frame, which outlives the dialog.
    ResumeRepeatedSectionDialogModel model(ResumeEditorTable<Item>::kind(), std::move(sectionTitle),
                                           editorTextsOfAll(items));
    const DialogRoute route{.dialog = editorDialog(u"ResumeRepeatedSectionDialog.qml"_qs), .viewModel = &model};
    // The result of the dialog is read from the model afterwards, not from what showDialog
    // returns.
    co_await m_dialogs.showDialog(route);
    // `self` is tested first, so nothing is reported once the editors object is gone. Entries the
    // user left blank are passed on to the conversion like the others.
    if (self && model.saved() && onSave)
        onSave(editorItemsOf<Item>(model.items()->items()));
}

// onEnd runs for every outcome, including none, so the callback has to check it. The model it
// receives is destroyed when this coroutine ends and must not be kept.
QCoro::Task<void>
RoutedResumeSectionEditors::editRecordInDialog(ResumeRecordDialogModel::Record record,
                                               std::function<void(const ResumeRecordDialogModel&)> onEnd)
{
    const QPointer<RoutedResumeSectionEditors> self(this);
    ResumeRecordDialogModel model(std::move(record));
    const DialogRoute route{.dialog = editorDialog(u"ResumeRecordDialog.qml"_qs), .viewModel = &model};
    co_await m_dialogs.showDialog(route);
    if (self)
        onEnd(model);
}

void RoutedResumeSectionEditors::pushEditor(const QString& location, QVariantMap extra, ResumeSectionEditSink* onSave,
                                            ResumeSectionEditSink* onDelete)
{
    // QPointer turns null when a sink is destroyed with its parent, which can happen while the
    // page is still open.
    QList<QPointer<ResumeSectionEditSink>> sinks{onSave};
    // Stored as QObject*, the form from which the page side casts back to the sink class.
    extra.insert(u"onSave"_qs, QVariant::fromValue<QObject*>(onSave));
    if (onDelete) {
        extra.insert(u"onDelete"_qs, QVariant::fromValue<QObject*>(onDelete));
        sinks.append(onDelete);
    }
    runDetached(this, showPage(location, std::move(extra), std::move(sinks)));
}

// Owns the end of the sinks' life: they are needed as long as the page can answer, and without
// this cleanup they would pile up under the editors object with every page opened.
QCoro::Task<void> RoutedResumeSectionEditors::showPage(QString location, QVariantMap extra,
                                                       QList<QPointer<ResumeSectionEditSink>> sinks)
{
    // After this wait only the coroutine's own variables are used and no members, so it does not
    // matter whether `this` still exists. Deleting a sink that is already gone is a delete of
    // null, which does nothing.
    co_await m_navigator.pushLocation(std::move(location), std::move(extra));
    // The page is gone and cannot call back any more.
    for (const QPointer<ResumeSectionEditSink>& sink : sinks)
        delete sink.data();
}

} // namespace vantoro

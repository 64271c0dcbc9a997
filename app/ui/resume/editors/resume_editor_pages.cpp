/*
 * Turns an editor route's untyped map into a page. resumeEditorPage picks a builder by enum value,
 * the builder reads typed values and sinks out of the map, and the result pairs a QML screen with
 * the model behind it. List sections share one template and one screen, while the single records
 * have a screen each. The models hold plain texts, so each builder also hands over a lambda that
 * turns those texts back into the typed value.
 */
#include "ui/resume/editors/resume_editor_pages.h"

#include "ui/core/navigation/route_extra_values.h"
#include "ui/resume/editors/resume_editor_fields.h"
#include "ui/resume/editors/resume_list_page_model.h"
#include "ui/resume/editors/resume_record_page_model.h"

#include <QUrl>

namespace vantoro {

namespace {

using route_extra::as;

QUrl editorScreen(const QString& file)
{
    return QUrl(u"qrc:/qt/qml/Vantoro/ui/resume/editors/"_qs + file);
}

// T() value-initialises, so a missing "isNew" reads as false and a missing list as one without
// items.
template<typename T>
T valueOf(const QVariantMap& extra, const QString& key)
{
    return as<T>(extra.value(key)).value_or(T());
}

// qobject_cast gives null for an object of another class, so such an entry counts as no sink at
// all.
ResumeSectionEditSink* sinkOf(const QVariantMap& extra, const QString& key)
{
    return qobject_cast<ResumeSectionEditSink*>(route_extra::asObject(extra.value(key)));
}

// Item selects the field table and both conversions, so it must match the list type stored under
// `key`: "projects" has to hold a QList<ResumeProjectItem>, and a list of another type opens as an
// empty one.
template<typename Item>
PageRoute listPage(const QString& name, const QString& key, ResumeEditorPageModel::Services services,
                   const QVariantMap& extra)
{
    auto model = std::make_unique<ResumeListPageModel>(
        services, ResumeEditorTable<Item>::kind(), valueOf<QString>(extra, u"sectionTitle"_qs),
        editorTextsOfAll(valueOf<QList<Item>>(extra, key)),
        [](const QList<QStringList>& items) { return QVariant::fromValue(editorItemsOf<Item>(items)); },
        sinkOf(extra, u"onSave"_qs));
    return PageRoute{
        .name = name, .page = editorScreen(u"ResumeListEditorScreen.qml"_qs), .viewModel = std::move(model)};
}

PageRoute personalInfoPage(ResumeEditorPageModel::Services services, const QVariantMap& extra)
{
    const auto info = valueOf<ResumePersonalInfo>(extra, u"personalInfo"_qs);
    // The lambda below keeps its own copy of `info`, because it runs when the value is asked for,
    // after this function has returned.
    ResumeRecordPageModel::Record record{
        .title = valueOf<QString>(extra, u"sectionTitle"_qs),
        .fields = editorFieldsForQml(ResumeEditorTable<ResumePersonalInfo>::kind(), ResumeEditorForm::page),
        .texts = editorTextsOf(info),
        // The avatar cannot be edited here and goes back as it came.
        .valueOf = [info](const QStringList& texts) { return QVariant::fromValue(editorItemOf(texts, info)); },
    };
    return PageRoute{
        .name = u"PersonalInfoEditorScreen"_qs,
        .page = editorScreen(u"PersonalInfoEditorScreen.qml"_qs),
        .viewModel
        = std::make_unique<ResumeRecordPageModel>(services, std::move(record), sinkOf(extra, u"onSave"_qs), nullptr),
    };
}

// "isNew" from the map only shapes the title, while `existingRoute` decides about deleting: on the
// route for a new section an "onDelete" in the map is ignored and canDelete stays false.
PageRoute customSectionPage(ResumeEditorPageModel::Services services, const QVariantMap& extra, bool existingRoute)
{
    const bool isNew = valueOf<bool>(extra, u"isNew"_qs);
    const auto section = valueOf<ResumeCustomSectionItem>(extra, u"section"_qs);
    ResumeRecordPageModel::Record record{
        .title = customSectionEditorTitle(isNew, section.sectionTitle, ResumeEditorForm::page),
        .fields = editorFieldsForQml(ResumeEditorTable<ResumeCustomSectionItem>::kind(), ResumeEditorForm::page),
        .texts = editorTextsOf(section),
        .valueOf
        = [](const QStringList& texts) { return QVariant::fromValue(editorItemOf<ResumeCustomSectionItem>(texts)); },
    };
    return PageRoute{
        .name = u"CustomSectionEditorScreen"_qs,
        .page = editorScreen(u"CustomSectionEditorScreen.qml"_qs),
        .viewModel = std::make_unique<ResumeRecordPageModel>(services, std::move(record), sinkOf(extra, u"onSave"_qs),
                                                             existingRoute ? sinkOf(extra, u"onDelete"_qs) : nullptr),
    };
}

} // namespace

PageRoute resumeEditorPage(ResumeEditorPage page, ResumeEditorPageModel::Services services, const QVariantMap& extra)
{
    switch (page) {
    case ResumeEditorPage::personalInfo:
        return personalInfoPage(services, extra);
    case ResumeEditorPage::experience:
        return listPage<ResumeExperienceItem>(u"ExperienceEditorScreen"_qs, u"experiences"_qs, services, extra);
    case ResumeEditorPage::education:
        return listPage<ResumeEducationItem>(u"EducationEditorScreen"_qs, u"educationList"_qs, services, extra);
    case ResumeEditorPage::projects:
        return listPage<ResumeProjectItem>(u"ProjectEditorScreen"_qs, u"projects"_qs, services, extra);
    case ResumeEditorPage::newCustomSection:
        return customSectionPage(services, extra, false);
    case ResumeEditorPage::existingCustomSection:
        return customSectionPage(services, extra, true);
    }
    // Reached only with a value outside the enumerators, since each named case returns above.
    return customSectionPage(services, extra, false);
}

} // namespace vantoro

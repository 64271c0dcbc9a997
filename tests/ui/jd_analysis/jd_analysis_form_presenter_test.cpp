/*
 * Checks the form presenter against a view model with scripted uploads: the image chips, the tier
 * choice, upload progress and the start of an analysis. The presenter is connected before the
 * options load, so the tests also see its empty state. Uploads stay open until a test answers
 * them, and the consistency testers watch both list models through each change.
 */
#include "jd_analysis_view_model_fixture.h"
#include "support/pending.h"
#include "ui/jd_analysis/views/jd_analysis_form_presenter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace vantoro::test {
namespace {

class JdAnalysisFormPresenterTest : public JdAnalysisViewModelFixture {
protected:
    JdAnalysisFormPresenterTest()
    {
        // Set before a test calls load(), since the options are read there. The limits are small,
        // 4 images of up to 100 bytes, and the 10-byte images of the chip test fit in them.
        config = Result<JdAnalysisConfig>(
            Ok{JdAnalysisConfig{.tiers = kConfig.tiers, .maxImages = 4, .maxImageBytes = 100}});
        presenter.setViewModel(&model);
    }

    // Reads the chips through the model's roles as a view would. An open upload shows as
    // first.png..., and a failed one gets (failed) added here, from its own role.
    [[nodiscard]] QStringList chips() const
    {
        QStringList shown;
        const JdAnalysisImageListModel& images = *const_cast<JdAnalysisFormPresenter&>(presenter).images();
        for (int row = 0; row < images.rowCount(); ++row) {
            const QModelIndex at = images.index(row);
            shown << images.data(at, JdAnalysisImageListModel::LabelRole).toString()
                    + (images.data(at, JdAnalysisImageListModel::FailedRole).toBool() ? u" (failed)"_qs : QString());
        }
        return shown;
    }

    JdAnalysisFormPresenter presenter;
    // Fatal mode aborts on the first inconsistency in a model. The testers are declared after the
    // presenter, so they are destroyed before it.
    QAbstractItemModelTester imagesTester{presenter.images(), QAbstractItemModelTester::FailureReportingMode::Fatal};
    QAbstractItemModelTester tiersTester{presenter.tiers(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(JdAnalysisFormPresenterTest, ChipsFollowTheDraftRowByRowWhileUploadsEnd)
{
    runTask(model.load());
    Pending first(finished(attach(10, u"image/png"_qs, u"first.png"_qs)));
    Pending second(finished(attach(10, u"image/jpeg"_qs, u"second.jpg"_qs)));
    EXPECT_EQ(chips(), (QStringList{u"first.png..."_qs, u"second.jpg..."_qs}));
    EXPECT_TRUE(presenter.hasUploadingImages());

    QSignalSpy resets(presenter.images(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(presenter.images(), &QAbstractItemModel::rowsRemoved);
    repository.uploads.answerAt(0, Ok{u"key-1"_qs});
    repository.uploads.answerAt(1, Error{ScriptedJdAnalysisRepository::offline()});
    EXPECT_EQ(chips(), (QStringList{u"first.png"_qs, u"second.jpg (failed)"_qs}));
    EXPECT_FALSE(presenter.hasUploadingImages());

    Pending third(finished(attach(10, u"image/png"_qs, u"third.png"_qs)));
    // Removed by localId, not by row: second.jpg moves from row 1 to row 0 while third.png is
    // still uploading.
    presenter.removeImage(model.images().front().localId);
    EXPECT_EQ(chips(), (QStringList{u"second.jpg (failed)"_qs, u"third.png..."_qs}));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(resets.count(), 0) << "a chip keeps its row, and its focus, while others change";
    EXPECT_EQ(presenter.images()->count(), 2);
}

TEST_F(JdAnalysisFormPresenterTest, TheDropDownShowsTheChosenTierElseTheFirst)
{
    EXPECT_EQ(presenter.selectedTierIndex(), -1) << "no tiers before the options load";
    presenter.chooseTier(0);
    EXPECT_EQ(model.selectedTierId(), std::nullopt);

    runTask(model.load());
    ASSERT_EQ(presenter.tiers()->count(), 2);
    EXPECT_EQ(presenter.tiers()->data(presenter.tiers()->index(1), JdAnalysisTierListModel::LabelRole), u"Deep"_qs);
    // If the model has no chosen id yet, the row shown must be the standard tier.
    const int shownFirst = presenter.selectedTierIndex();
    EXPECT_EQ(presenter.tiers()->tiers().at(shownFirst).id, model.selectedTierId().value_or(u"standard"_qs));

    presenter.chooseTier(1);
    EXPECT_EQ(model.selectedTierId(), u"deep"_qs);
    EXPECT_EQ(presenter.selectedTierIndex(), 1);
    presenter.chooseTier(7);
    EXPECT_EQ(model.selectedTierId(), u"deep"_qs) << "a row that is not there changes nothing";
}

TEST_F(JdAnalysisFormPresenterTest, UploadProgressAndStartGoThroughTheViewModel)
{
    runTask(model.load());
    Pending uploading(finished(attach()));
    EXPECT_EQ(presenter.uploadProgress(), 0) << "nothing measured yet: the bar runs indeterminate";
    // The upload has to end first, as its key is what the creation below passes on.
    repository.uploads.answer(Ok{u"key"_qs});

    model.setDraftText(u"Backend engineer"_qs);
    presenter.startAnalysis();
    ASSERT_EQ(repository.creates.count(), 1);
    EXPECT_EQ(repository.creates.last().jdText, u"Backend engineer"_qs);
    EXPECT_EQ(repository.creates.last().imageKeys, QStringList{u"key"_qs});

    presenter.setViewModel(nullptr);
    EXPECT_EQ(presenter.images()->count(), 0);
    EXPECT_EQ(presenter.selectedTierIndex(), -1);
    // Without a view model a start does nothing, so the count stays at 1.
    presenter.startAnalysis();
    EXPECT_EQ(repository.creates.count(), 1);
}

} // namespace
} // namespace vantoro::test

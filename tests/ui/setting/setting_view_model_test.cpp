/*
 * Tests the settings view model without a window. Each case builds fresh fake services, makes a
 * view model over them and waits for the load it starts by itself; then it runs commands to their
 * end with runTask() and reads their results. Failures have to be set up before the step that
 * meets them: before the constructor for the load, before execute() for a command.
 */
#include "support/printers.h"
#include "ui/setting/setting_fixture.h"
#include "ui/setting/view_models/setting_view_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace vantoro {
namespace {

using test::eventually;
using test::runTask;
using test::ServiceReply;
using Kind = CommandBase::ResultKind;

const std::string kProfilePath = "/api/user/profile";

// Waits for the load that the view model starts when it is made.
void awaitLoad(const SettingViewModel& viewModel)
{
    // None means that no run has ended yet, so a failed load ends the wait just as a successful
    // one does.
    ASSERT_TRUE(eventually([&] { return viewModel.load()->resultKind() != Kind::None; }));
}

TEST(SettingViewModelTest, OpensWithDashesAndShowsWhatItCouldRead)
{
    // The load's result follows the profile alone: an unreadable version leaves a dash but still
    // counts as Ok.
    const struct {
        const char* name;
        bool appInfoReadable;
        bool profileAnswers;
        const char* version;
        const char* phone;
        Kind load;
    } cases[] = {
        {"everything", true, true, "2.3.0", "+8613800000000", Kind::Ok},
        {"the profile fails", true, false, "2.3.0", "-", Kind::Error},
        {"the version cannot be read", false, true, "-", "+8613800000000", Kind::Ok},
        {"neither", false, false, "-", "-", Kind::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SettingServices f;
        f.api.appInfo.valid = c.appInfoReadable;
        if (!c.profileAnswers)
            f.api.service.enqueue("GET", kProfilePath, ServiceReply{.status = 500, .body = "{}"});

        SettingViewModel viewModel(f.appUpdates, f.auth, f.users);
        // The spy is attached after construction, so a signal sent by the constructor itself would
        // not be counted.
        QSignalSpy changed(&viewModel, &SettingViewModel::changed);
        // Read before the wait, while the profile has not arrived.
        EXPECT_EQ(viewModel.phone(), u"-"_qs);
        awaitLoad(viewModel);

        EXPECT_EQ(viewModel.version(), QString::fromUtf8(c.version));
        EXPECT_EQ(viewModel.phone(), QString::fromUtf8(c.phone));
        EXPECT_EQ(viewModel.load()->resultKind(), c.load);
        // The phone is announced when it arrives; a failed profile announces nothing.
        EXPECT_EQ(changed.count(), int(c.profileAnswers));
        // One request even when the profile fails: the load does not try again.
        EXPECT_EQ(f.requestsTo(kProfilePath), 1U);
    }
}

TEST(SettingViewModelTest, LogoutSignsTheAccountOutAndKeepsTheRemovalsResult)
{
    for (const bool storeRefuses : {false, true}) {
        SCOPED_TRACE(storeRefuses ? "the store refuses" : "the store removes the token");
        test::SettingServices f;
        f.credentials.memory.setRefusing(storeRefuses);
        SettingViewModel viewModel(f.appUpdates, f.auth, f.users);
        awaitLoad(viewModel);

        runTask(viewModel.logout()->execute());

        EXPECT_EQ(viewModel.logout()->resultKind(), storeRefuses ? Kind::Error : Kind::Ok);
        // Signed out in memory either way; the router follows the notification.
        EXPECT_FALSE(runTask(f.auth.isAuthenticated()));
        EXPECT_EQ(f.authChanged.count(), 1);
        // A refused removal leaves the token in the store, which is why the command reports an
        // error although the account is signed out.
        EXPECT_EQ(f.storedToken().has_value(), storeRefuses);
    }
}

TEST(SettingViewModelTest, EveryUpdateCheckAsksTheService)
{
    test::SettingServices f;
    SettingViewModel viewModel(f.appUpdates, f.auth, f.users);
    awaitLoad(viewModel);
    // A decision the home screen left behind is not reused here.
    ASSERT_TRUE(runTask(f.appUpdates.checkForUpdate()).ok());

    // The direct check above was request 1, so the count is 2 after the first pass and 3 after the
    // second.
    for (int check = 1; check <= 2; ++check) {
        runTask(viewModel.checkAppUpdate()->execute());
        const auto& result = viewModel.checkAppUpdate()->result();
        ASSERT_TRUE(result && result->ok());
        EXPECT_EQ(result->value().action, AppUpdateAction::optionalUpdate);
        EXPECT_EQ(result->value().target.version, u"2.4.0"_qs);
        EXPECT_EQ(f.requestsTo(test::FakeUpdateRoutes::kCheckPath), std::size_t(1 + check));
    }

    // A failed check reports its error; the update found earlier does not stand in for it.
    f.api.service.enqueue("POST", test::FakeUpdateRoutes::kCheckPath, ServiceReply{.status = 503, .body = "{}"});
    runTask(viewModel.checkAppUpdate()->execute());
    EXPECT_EQ(viewModel.checkAppUpdate()->resultKind(), Kind::Error);
}

} // namespace
} // namespace vantoro

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Qt's scene graph keeps the textures of the images the last window showed until another
// window renders; one empty frame at the end of the run lets it release them before exit,
// where they would count as leaks.
class SceneGraphCleanup final : public testing::Environment {
public:
    void TearDown() override
    {
        QQuickWindow window;
        window.resize(1, 1);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        std::ignore = window.grabWindow();
    }
};

const testing::Environment* const cleanup = testing::AddGlobalTestEnvironment(new SceneGraphCleanup);

} // namespace

#pragma once

#include <QCoroTask>
#include <QObject>

#include <chrono>

#include <memory>

class QQuickView;

namespace vantoro {

class DependencyScope;
class MainAppState;

// What the main window's UI instance holds for the run: the shared services and the root
// view showing the router's pages. Made by `entry::main`; the host keeps it while the window
// lives.
class MainAppInstance : public QObject {
    Q_OBJECT

public:
    // Shows the root view in `view`. After its first frame the stored language and font scale
    // are loaded and the session-expiry hooks go in.
    MainAppInstance(QQuickView& view, std::unique_ptr<DependencyScope> scope);
    // The pages go first, then the root view's state, then the services, latest first.
    ~MainAppInstance() override;
    MainAppInstance(const MainAppInstance&) = delete;
    MainAppInstance& operator=(const MainAppInstance&) = delete;
    MainAppInstance(MainAppInstance&&) = delete;
    MainAppInstance& operator=(MainAppInstance&&) = delete;

    // A credential store slow to answer (a keyring waiting for its password) does not hold
    // the window back longer than this; its first page then follows the first frame.
    static constexpr std::chrono::milliseconds kFirstPageWait{1000};

    // Completes once the router shows its first page, which the sign-in state decides, or
    // once `kFirstPageWait` has passed.
    [[nodiscard]] QCoro::Task<void> firstPageShown();

    [[nodiscard]] DependencyScope& scope() { return *m_scope; }
    [[nodiscard]] MainAppState& state() { return *m_state; }
    // True once the first frame was shown and what follows it ran.
    [[nodiscard]] bool firstFrameShown() const { return m_firstFrameShown; }

private:
    void afterFirstFrame();

    QQuickView& m_view;
    std::unique_ptr<DependencyScope> m_scope;
    std::unique_ptr<MainAppState> m_state;
    bool m_firstFrameShown = false;
};

} // namespace vantoro

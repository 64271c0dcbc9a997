#pragma once

#include <QMetaObject>
#include <QPointer>

#include <functional>

namespace vantoro {

class JdAnalysisScreenModel;

// The screen a presenter shows and its one connection to that screen's view model, moved
// along when another screen is set.
class JdAnalysisScreenBinding {
public:
    [[nodiscard]] JdAnalysisScreenModel* screen() const { return m_screen; }
    // Binds `screen`, running `changed` in `receiver` on each change of its view model; false
    // when it was bound already.
    bool bind(JdAnalysisScreenModel* screen, QObject* receiver, std::function<void()> changed);

private:
    QPointer<JdAnalysisScreenModel> m_screen;
    QMetaObject::Connection m_connection;
};

} // namespace vantoro

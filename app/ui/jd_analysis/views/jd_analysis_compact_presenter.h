#pragma once

#include "ui/jd_analysis/views/jd_analysis_screen_binding.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/jd_analysis/jd_analysis_screen_model.h")

namespace vantoro {

class JdAnalysisScreenModel;

// The narrow job-description page as QML shows it: which page shows, what each of them holds
// at the moment, and whether the app bar offers the shown analysis to an interview. Rebuilt on
// each change of the screen's view model.
class JdAnalysisCompactPresenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantoro::JdAnalysisScreenModel* screen READ screen WRITE setScreen NOTIFY screenChanged)
    Q_PROPERTY(Page page READ page NOTIFY screenChanged)
    Q_PROPERTY(bool offersUseForInterview READ offersUseForInterview NOTIFY changed)
    // The dashboard's history.
    Q_PROPERTY(bool historyLoading READ historyLoading NOTIFY changed)
    Q_PROPERTY(bool historyEmpty READ historyEmpty NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed)
    // The create and detail pages.
    Q_PROPERTY(Content content READ content NOTIFY changed)

public:
    enum Page { Dashboard, Create, Detail };
    Q_ENUM(Page)
    enum Content { Form, Report, Loading, Unavailable };
    Q_ENUM(Content)

    explicit JdAnalysisCompactPresenter(QObject* parent = nullptr);

    [[nodiscard]] JdAnalysisScreenModel* screen() const { return m_binding.screen(); }
    void setScreen(JdAnalysisScreenModel* screen);

    [[nodiscard]] Page page() const;
    [[nodiscard]] bool offersUseForInterview() const { return m_offersUseForInterview; }
    [[nodiscard]] bool historyLoading() const { return m_historyLoading; }
    [[nodiscard]] bool historyEmpty() const { return m_historyEmpty; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] Content content() const { return m_content; }

    // Narrower than the wide layout, the page has its own app bar.
    Q_INVOKABLE [[nodiscard]] bool showsAppBar(int windowWidth) const;
    Q_INVOKABLE void refresh();

signals:
    void screenChanged();
    void changed();

private:
    void rebuild();

    JdAnalysisScreenBinding m_binding;
    bool m_offersUseForInterview = false;
    bool m_historyLoading = false;
    bool m_historyEmpty = true;
    bool m_refreshing = false;
    Content m_content = Form;
};

} // namespace vantoro

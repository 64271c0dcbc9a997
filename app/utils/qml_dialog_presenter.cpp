#include "utils/qml_dialog_presenter.h"

#include "utils/completer.h"
#include "utils/logging.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <utility>

namespace vantoro {

VANTORO_LOGGING_CATEGORY(lcQmlDialogPresenter, "QmlDialogPresenter")

namespace detail {

// Hands the dialog's outcome on only once the dialog is gone, so the awaiting code never runs
// inside the dialog's own signal and may drop the view model the dialog showed.
class DialogEnding : public QObject {
    Q_OBJECT

public:
    explicit DialogEnding(QObject& dialog)
        : m_dialog(&dialog)
    {
        connect(&dialog, &QObject::destroyed, this, [this] { end({}); });
    }

    // False when the dialog has no `finished(var)` to listen to.
    bool listen()
    {
        if (m_dialog->metaObject()->indexOfSignal("finished(QVariant)") < 0)
            return false;
        return connect(m_dialog, SIGNAL(finished(QVariant)), this, SLOT(onFinished(QVariant)));
    }

    void end(const QVariant& result)
    {
        if (std::exchange(m_ended, true))
            return;
        m_result = result;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [dialog = m_dialog, outcome = m_outcome, result]() mutable { handOn(dialog, outcome, result); },
            Qt::QueuedConnection);
    }

    // Without waiting for the event loop; the outcome handed on later, if any, is ignored.
    void endNow()
    {
        m_ended = true;
        handOn(m_dialog, m_outcome, m_result);
    }

    [[nodiscard]] Completer<QVariant>::Awaiter outcome() const { return m_outcome.future(); }

private slots:
    void onFinished(const QVariant& result) { end(result); }

private:
    static void handOn(const QPointer<QObject>& dialog, Completer<QVariant>& outcome, const QVariant& result)
    {
        delete dialog.data();
        outcome.complete(result);
    }

    QPointer<QObject> m_dialog;
    Completer<QVariant> m_outcome;
    QVariant m_result;
    bool m_ended = false;
};

} // namespace detail

namespace {

// The dialog over `host`, not yet open; none, with a warning, when it cannot be made.
QObject* createDialog(QQmlEngine& engine, QQuickItem& host, const DialogRoute& route)
{
    QQmlComponent component(&engine, route.dialog);
    QObject* dialog = component.isReady() ? component.beginCreate(engine.rootContext()) : nullptr;
    if (!dialog) {
        qCWarning(lcQmlDialogPresenter).noquote() << u"Cannot show dialog: "_qs + component.errorString();
        return nullptr;
    }
    // Both stay C++'s: the dialog is deleted here, the view model by its caller.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(&host);
    // A dialog of fixed choices has no view model, nor a property to take one.
    if (route.viewModel) {
        QQmlEngine::setObjectOwnership(route.viewModel, QQmlEngine::CppOwnership);
        component.setInitialProperties(dialog, {{u"viewModel"_qs, QVariant::fromValue(route.viewModel)}});
    }
    component.completeCreate();
    if (component.isError()) {
        qCWarning(lcQmlDialogPresenter).noquote() << u"Cannot show dialog: "_qs + component.errorString();
        delete dialog;
        return nullptr;
    }
    return dialog;
}

} // namespace

QmlDialogPresenter::QmlDialogPresenter(QQmlEngine& engine, QQuickItem& host)
    : m_engine(engine)
    , m_host(&host)
{
}

QmlDialogPresenter::QmlDialogPresenter(QQmlEngine& engine)
    : m_engine(engine)
{
}

QmlDialogPresenter::~QmlDialogPresenter()
{
    // Ending one resumes its awaiter, which may finish and drop other endings meanwhile.
    for (const QPointer<detail::DialogEnding>& ending : std::exchange(m_endings, {})) {
        if (ending)
            ending->endNow();
    }
}

QCoro::Task<QVariant> QmlDialogPresenter::showDialog(DialogRoute route)
{
    QObject* dialog = m_host ? createDialog(m_engine, *m_host, route) : nullptr;
    if (!dialog)
        co_return QVariant();
    detail::DialogEnding ending(*dialog);
    m_endings.removeAll(nullptr);
    m_endings.append(&ending);
    if (route.scope)
        QObject::connect(route.scope, &QObject::destroyed, &ending, &detail::DialogEnding::endNow);
    if (!ending.listen()) {
        qCWarning(lcQmlDialogPresenter).noquote()
            << u"Cannot show dialog without finished(var): "_qs + route.dialog.toString();
        ending.end({});
    } else {
        QMetaObject::invokeMethod(dialog, "open");
    }
    co_return co_await ending.outcome();
}

} // namespace vantoro

#include "qml_dialog_presenter.moc"

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>

namespace vantoro {

// A modal dialog: its QML file (an `AdaptiveAppDialog`, or anything with its `open()` and
// `finished(var)`) and the view model it receives as `viewModel`. The view model stays the
// caller's and must outlive the dialog.
struct DialogRoute {
    QUrl dialog;
    QObject* viewModel = nullptr;
    // When given, the dialog ends at once, with nothing, as that object is destroyed.
    QObject* scope = nullptr;
};

// The step that shows dialogs over the app's pages; the router implements it.
class DialogPresenter {
public:
    virtual ~DialogPresenter() = default;
    DialogPresenter(const DialogPresenter&) = delete;
    DialogPresenter& operator=(const DialogPresenter&) = delete;
    DialogPresenter(DialogPresenter&&) = delete;
    DialogPresenter& operator=(DialogPresenter&&) = delete;

    // Completes once the dialog is gone, with what it was closed with (nothing when dismissed).
    [[nodiscard]] virtual QCoro::Task<QVariant> showDialog(DialogRoute route) = 0;

protected:
    DialogPresenter() = default;
};

} // namespace vantoro

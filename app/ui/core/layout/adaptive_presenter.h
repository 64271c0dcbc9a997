#pragma once

#include "ui/core/layout/app_layout.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace vantoro {

// Shows something and completes with what it was closed with (none when dismissed).
template<typename T>
using AdaptivePresenter = std::function<QCoro::Task<std::optional<T>>()>;

// Expanded windows present secondary pages as dialogs, the others as full pages or sheets.
template<typename T>
QCoro::Task<std::optional<T>> presentAdaptive(const AppLayoutData& layout, const AdaptivePresenter<T>& compact,
                                              const AdaptivePresenter<T>& expanded)
{
    if (layout.usesExpandedContent())
        return expanded();
    return compact();
}

} // namespace vantoro

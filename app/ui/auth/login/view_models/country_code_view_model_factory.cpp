/*
 * Creates a separate list model for each picker and reads the language setting at that moment, so
 * a changed language shows in the next picker opened.
 */
#include "ui/auth/login/view_models/country_code_view_model_factory.h"

#include "data/services/app_settings/app_settings_provider.h"
#include "ui/auth/login/view_models/country_code_view_model.h"

#include <QQmlEngine>

namespace vantoro {

CountryCodeViewModelFactory::CountryCodeViewModelFactory(const CountryCodeRepository& repository,
                                                         const AppSettingsProvider& settings, QObject* parent)
    : QObject(parent)
    , m_repository(repository)
    , m_settings(settings)
{
}

CountryCodeViewModel* CountryCodeViewModelFactory::create(QObject* owner) const
{
    // The owner becomes the QObject parent. It must not be null: with C++ ownership set below,
    // nothing would then delete the model.
    auto* viewModel = new CountryCodeViewModel(m_repository, m_settings.languageCode(), owner);
    // Its owner deletes it, not the script engine's collector.
    QQmlEngine::setObjectOwnership(viewModel, QQmlEngine::CppOwnership);
    return viewModel;
}

} // namespace vantoro

#pragma once

#include "support/fake_service.h"

#include <QString>

namespace vantoro::test {

// Canned replies of the update check (on the service) and of the version-information
// document (on its own host), installed in one call by tests and the sandbox. By default
// the check proposes 2.4.0 to the 2.3.0 build that tests run.
struct FakeUpdateRoutes {
    static constexpr const char* kCheckPath = "/api/app/update/check";
    static constexpr const char* kDocumentPath = "/";

    // The wire words of the check's "action": "none", "optional_update", "force_update", ...
    QString action = u"optional_update"_qs;
    QString currentVersion = u"2.3.0"_qs;
    QString targetVersion = u"2.4.0"_qs;
    QString downloadPage = u"https://www.vantoro.app/download"_qs;
    QString messageTitle{};
    QString messageBody = u"Faster answers and a clearer transcript."_qs;
    qint64 cacheTtlSeconds = 3600;

    // The check reply's `data` member.
    [[nodiscard]] nlohmann::ordered_json checkReply() const;
    // The whole version-information document, with a notice in both languages.
    [[nodiscard]] nlohmann::ordered_json versionDocument() const;

    void installCheckOn(FakeService& service) const;
    void installVersionDocumentOn(FakeService& versionHost) const;
};

} // namespace vantoro::test

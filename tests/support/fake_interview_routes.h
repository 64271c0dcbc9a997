#pragma once

#include "support/fake_service.h"

#include <QString>
#include <QUrl>

#include <array>

namespace vantoro::test {

// Canned replies of the interview catalogs, the processing-node preparation and the resume
// records, installed on a fake service in one call by tests and the sandbox.
struct FakeInterviewRoutes {
    // The records that the resume routes know; the list shows the first two, and creating a
    // resume answers with the third.
    static constexpr std::array kResumeIds{101, 102, 103};

    // Where the prepare reply sends a session that names a processing node.
    QUrl edgeSocketUrl{};
    QString edgeSessionToken = u"edge-session-token"_qs;
    // Whether `installOn` answers the resume records; the sandbox keeps a store of its own.
    bool resumes = true;

    void installOn(FakeService& service) const;
    // Over `installOn`, the sandbox's fuller catalog: processing nodes in Beijing, Frankfurt
    // and US West whose pings answer after 30, 180 and 450 ms, one not ready, one never
    // checked and one on a refused port; terms kept by PUT and generated per resume and job
    // description. The service's own "/ping" answers at once.
    void installSandboxCatalogOn(FakeService& service) const;
};

} // namespace vantoro::test

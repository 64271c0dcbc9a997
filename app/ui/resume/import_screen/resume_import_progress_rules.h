#pragma once

#include "application/resume_import/resume_import_session.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantoro {

namespace ResumeImportStatusIcon {
Q_NAMESPACE
QML_ELEMENT

// The import panel's icon: the document on its way, a finished import, or a failure.
enum Value { Document, Completed, Failed };
Q_ENUM_NS(Value)
} // namespace ResumeImportStatusIcon

namespace ResumeImportBarKind {
Q_NAMESPACE
QML_ELEMENT

// A bar that moves without a value, one filled to its value, or one that is done.
enum Value { Indeterminate, Measured, Done };
Q_ENUM_NS(Value)
} // namespace ResumeImportBarKind

} // namespace vantoro

namespace vantoro::resume_import_progress {

// How the parsing bar moves in one client phase: never below `floor`, one `step` per tick up
// to `cap`.
struct ParseLimits {
    double floor = 0;
    double cap = 0;
    double step = 0;

    friend bool operator==(const ParseLimits&, const ParseLimits&) = default;
};

// A failed import holds the bar where it is; no session counts as preparing.
[[nodiscard]] ParseLimits parseLimits(std::optional<ResumeImportClientPhase> phase, double current);
// The bar brought to the floor of the phase (never lowered), full once completed.
[[nodiscard]] double raisedParseProgress(std::optional<ResumeImportClientPhase> phase, double current);

// The panel's title, by the status shown; no session counts as queued.
[[nodiscard]] QString statusTitle(const std::optional<ResumeImportSession>& session);

[[nodiscard]] ResumeImportStatusIcon::Value statusIcon(const std::optional<ResumeImportSession>& session);

// The line under the title: the failure to read, a hiccup being retried, or the step.
[[nodiscard]] QString detailLine(const std::optional<ResumeImportSession>& session, bool previewVisible);

[[nodiscard]] bool showsProgressRows(const std::optional<ResumeImportSession>& session, bool previewVisible);

// One progress row: its bar and the caption beside it.
struct ProgressRow {
    ResumeImportBarKind::Value kind = ResumeImportBarKind::Measured;
    double value = 0;
    QString caption{};

    friend bool operator==(const ProgressRow&, const ProgressRow&) = default;
};

[[nodiscard]] ProgressRow uploadRow(const std::optional<ResumeImportSession>& session);
[[nodiscard]] ProgressRow parseRow(const std::optional<ResumeImportSession>& session, double parseProgress);

// Whole per cent, rounded down, of the value held to 0..1: "99%".
[[nodiscard]] QString percentText(double value);

} // namespace vantoro::resume_import_progress

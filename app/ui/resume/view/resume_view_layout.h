#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace ResumeViewLayout {
Q_NAMESPACE
QML_ELEMENT

// How a resume is drawn: one column of cards, or a section navigator beside the document.
enum Value { Compact, Expanded };
Q_ENUM_NS(Value)
} // namespace ResumeViewLayout

} // namespace vantoro

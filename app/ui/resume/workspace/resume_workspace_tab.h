#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantoro {

namespace ResumeWorkspaceTab {
Q_NAMESPACE
QML_ELEMENT

// The two tabs of one resume: the document itself, and the interviewer's view of it.
enum Value { Content, Analysis };
Q_ENUM_NS(Value)
} // namespace ResumeWorkspaceTab

} // namespace vantoro

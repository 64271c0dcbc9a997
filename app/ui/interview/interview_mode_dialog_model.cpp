#include "ui/interview/interview_mode_dialog_model.h"

#include <QVariantMap>

namespace vantoro {

namespace {

QVariantMap modeOption(InterviewModeDialogModel::Mode mode, const QString& name, const QString& icon,
                       const QString& title, const QString& description)
{
    return QVariantMap{
        {u"mode"_qs, static_cast<int>(mode)}, {u"name"_qs, name}, {u"icon"_qs, icon}, {u"title"_qs, title},
        {u"description"_qs, description},
    };
}

} // namespace

InterviewModeDialogModel::InterviewModeDialogModel(bool carriesJdAttachment, bool onDesktop, QObject* parent)
    : QObject(parent)
{
    // The desktop's descriptions exist in Chinese only; the phone's, which speak of the phone
    // rather than of "this computer", and the notice follow the language.
    QString runHereDescription = u"用这台电脑采集系统声音和麦克风，直接在电脑上进行面试。"_qs;
    QString forwardDescription = u"这台电脑作为转发服务，把系统声音和麦克风转发到手机上进行面试。"_qs;
    if (!onDesktop) {
        //% "Interview on this phone: connect to the relay of the desktop app to hear the computer's system sound and microphone."
        runHereDescription = qtTrId("copilot_mode_run_here_phone");
        //% "Started from the desktop app: choose this on your computer, and it forwards its system sound and microphone to this phone."
        forwardDescription = qtTrId("copilot_mode_forward_phone");
    }
    if (carriesJdAttachment) {
        //% "Transfer to phone will not carry this JD"
        forwardDescription += qtTrId("copilot_mode_forward_drops_jd");
    }
    m_options = {
        modeOption(RunHere, u"runHere"_qs, u"desktop_windows"_qs, u"在本机运行"_qs, runHereDescription),
        modeOption(ForwardToPhone, u"forwardToPhone"_qs, u"wifi_tethering"_qs, u"转发到手机"_qs, forwardDescription),
    };
}

std::optional<InterviewModeDialogModel::Mode> InterviewModeDialogModel::modeOf(const QVariant& result)
{
    // A number from the dialog; anything else, a dismissal included, chose nothing.
    const int type = result.typeId();
    if (type != QMetaType::Int && type != QMetaType::LongLong && type != QMetaType::Double)
        return std::nullopt;
    switch (result.toInt()) {
    case RunHere:
        return RunHere;
    case ForwardToPhone:
        return ForwardToPhone;
    default:
        return std::nullopt;
    }
}

} // namespace vantoro

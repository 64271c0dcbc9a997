/*
 * Holds the relay screen's wording as two complete sets, one for the interview and one for the
 * written test, and builds a new copy of the one asked for. Only the network advice is shared
 * between them.
 */
#include "ui/pc_relay/pc_relay_screen_texts.h"

#include <QVariantMap>

namespace vantoro {

namespace {

// The keys are looked up by name at run time, so renaming one here breaks its readers without a
// compile error.
QVariantMap block(const QString& icon, const QString& title, const QString& text)
{
    return {{u"icon"_qs, icon}, {u"title"_qs, title}, {u"text"_qs, text}};
}

// Built during static initialisation, so a call to PcRelayScreenTexts::of from another file's
// static initialiser could come before this string exists.
const QString kNetworkGuide = u"手机和电脑需要在同一个局域网内。公司访客网络、VPN 或热点隔离可能导致手机无法连上。"_qs;

// The phone relays the desktop's sound only: nothing here offers screenshots, and the address
// is scanned, never typed.
PcRelayScreenTexts interviewTexts()
{
    // Designated initialisers must follow the order in which the struct declares its fields. A
    // field left out compiles and is simply empty on screen.
    return {
        .title = u"手机连接电脑"_qs,
        .compactSubtitle = u"打开手机端高级模式扫描二维码完成配对后，手机会使用电脑的系统声音和麦克风。"_qs,
        .expandedSubtitle = u"让手机端高级模式使用这台电脑的系统声音和麦克风。"_qs,
        .serviceText = u"服务启动后，手机可以通过局域网连接这台电脑，继续使用电脑采集到的系统声音和麦克风。"_qs,
        .connectedText = u"手机端高级模式已接入"_qs,
        .scanLine = u"打开手机Vantoro → 面试设置 → 高级模式连接 → 扫码连接电脑"_qs,
        .qrLabel = u"Vantoro面试转发配对二维码"_qs,
        .pairedTitle = u"配对已完成，可以在手机上开始面试"_qs,
        .pairedText = u"为保护配对凭证，地址和二维码已隐藏；连接断开后旧二维码不会重新显示，请刷新配对码。"_qs,
        .steps = {u"先在电脑端启动服务，并确认系统声音与麦克风权限已允许。"_qs,
                  u"手机和电脑保持在同一个局域网内，在手机端扫描上方二维码连接。"_qs,
                  u"连接后，手机端的高级模式会使用这台电脑回传的系统声音和麦克风。"_qs},
        .guides = {block(u"wifi"_qs, u"连接条件"_qs, kNetworkGuide),
                   block(u"verified_user"_qs, u"权限说明"_qs,
                         u"电脑端负责采集系统声音和麦克风。权限异常时，先回到面试设置页检查波形。"_qs),
                   block(u"smartphone"_qs, u"手机端操作"_qs,
                         u"手机端开始高级模式后，点击“扫码连接电脑”扫描左侧二维码。连接成功后这里会显示手机已连接。"_qs)},
        .capabilities = {block(u"volume_up"_qs, u"系统声音"_qs, u"视频会议里的面试官声音"_qs),
                         block(u"mic"_qs, u"麦克风"_qs, u"你的回答声音"_qs)},
    };
}

// These texts tell the user that the whole primary screen is sent, that the phone does the
// cropping and that no sound is captured. They state what the relay does, so they have to change
// along with it.
PcRelayScreenTexts writtenTestTexts()
{
    return {
        .title = u"笔试截图转发"_qs,
        .compactSubtitle = u"打开手机端笔试辅助，扫描二维码完成配对；电脑会按手机请求回传屏幕截图。"_qs,
        .expandedSubtitle = u"打开手机端笔试辅助并扫描二维码，让手机请求这台电脑的屏幕截图。"_qs,
        .serviceText = u"服务启动后，手机可以通过局域网连接这台电脑，请求电脑的屏幕截图来做笔试题。"_qs,
        .connectedText = u"手机端笔试已接入"_qs,
        .scanLine = u"打开手机Vantoro → 笔试辅助 → 扫码连接电脑"_qs,
        .qrLabel = u"Vantoro笔试配对二维码"_qs,
        .pairedTitle = u"配对已完成，请切回题目窗口"_qs,
        .pairedText = u"为避免配对凭证进入电脑截图，地址和二维码已隐藏；连接断开后旧二维码不会重新显示，请刷新配对码。"_qs,
        .steps = {u"先在电脑端启动服务，并允许屏幕录制权限（用于截图）。"_qs,
                  u"手机和电脑保持在同一个局域网内，打开手机端笔试辅助扫描上方二维码。"_qs,
                  u"连接后，手机端笔试会请求这台电脑的屏幕截图来识别题目。"_qs,
                  u"当前只发送电脑主屏的完整截图，并由手机裁剪题目；请仅在可信局域网中使用。"_qs},
        .guides = {block(u"wifi"_qs, u"连接条件"_qs, kNetworkGuide),
                   block(u"verified_user"_qs, u"权限说明"_qs,
                         u"电脑端只负责截图，需要允许屏幕录制权限，全程不采集任何音频。"_qs),
                   block(u"smartphone"_qs, u"手机端操作"_qs,
                         u"手机端进入笔试辅助后，点击“扫码连接电脑”扫描左侧二维码。连接成功后这里会显示手机已连接。"_qs),
                   block(u"crop"_qs, u"截图范围与网络"_qs,
                         u"当前只发送主屏完整截图，题目区域由手机裁剪。配对地址属于敏感信息，请仅在可信局域网内使用。"_qs)},
        .capabilities = {block(u"screenshot"_qs, u"截图"_qs, u"手机端发起识别时回传"_qs)},
    };
}

} // namespace

PcRelayScreenTexts PcRelayScreenTexts::of(PcRelayPurpose purpose)
{
    // Whatever is not an interview gets the written test's texts, so another purpose would need
    // its own branch here.
    return purpose == PcRelayPurpose::interview ? interviewTexts() : writtenTestTexts();
}

} // namespace vantoro

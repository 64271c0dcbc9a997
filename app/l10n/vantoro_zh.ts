<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message id="core_back">
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message id="core_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="core_close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="core_got_it">
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message id="core_load_failed">
        <source>Failed to load</source>
        <translation>加载失败</translation>
    </message>
    <message id="core_retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="update_new_version_available">
        <source>New version available</source>
        <translation>有新版本可用</translation>
    </message>
    <message id="update_checking">
        <source>Checking for updates…</source>
        <translation>正在检查更新…</translation>
    </message>
    <message id="update_updating">
        <source>Updating</source>
        <translation>更新中</translation>
    </message>
    <message id="update_preparing">
        <source>Preparing to install…</source>
        <translation>正在准备安装…</translation>
    </message>
    <message id="update_ready">
        <source>Update ready</source>
        <translation>新版本已就绪</translation>
    </message>
    <message id="update_installing">
        <source>Installing and relaunching…</source>
        <translation>正在安装并重启…</translation>
    </message>
    <message id="update_failed">
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message id="update_install_and_relaunch">
        <source>Install &amp; Relaunch</source>
        <translation>安装并重启</translation>
    </message>
    <message id="update_later">
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message id="update_now">
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message id="update_open_download_page">
        <source>Open download page</source>
        <translation>前往下载页面</translation>
    </message>
    <message id="routing_page_not_found">
        <source>Page not found</source>
        <translation>页面不存在</translation>
    </message>
    <message id="routing_back_to_home">
        <source>Back to home</source>
        <translation>返回主页</translation>
    </message>
    <message id="auth_captcha_title">
        <source>Security check</source>
        <translation>安全验证</translation>
    </message>
    <message id="auth_captcha_failed">
        <source>Failed to prove you are human</source>
        <translation>验证失败</translation>
    </message>
    <message id="agreement_read_and_agree">
        <source>I have read and agree to the </source>
        <translation>我已阅读并同意</translation>
    </message>
    <message id="agreement_terms_link">
        <source>Terms of Service</source>
        <translation>用户协议</translation>
    </message>
    <message id="agreement_and">
        <source> and </source>
        <translation>和</translation>
    </message>
    <message id="agreement_privacy_link">
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="agreement_reminder">
        <source>Please agree to the terms and privacy policy first</source>
        <translation>请先同意用户协议和隐私政策</translation>
    </message>
    <message id="agreement_modal_title">
        <source>Please read and agree to the agreement</source>
        <translation>请阅读并同意协议</translation>
    </message>
    <message id="agreement_modal_read_and_agree">
        <source>I have read and agree to the</source>
        <translation>我已阅读并同意</translation>
    </message>
    <message id="agreement_terms_title">
        <source>Terms of Use</source>
        <translation>《用户协议》</translation>
    </message>
    <message id="agreement_privacy_title">
        <source>Privacy Policy</source>
        <translation>《隐私政策》</translation>
    </message>
    <message id="agreement_cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="agreement_agree">
        <source>Agree</source>
        <translation>同意</translation>
    </message>
    <message id="auth_select_country_region">
        <source>Select country/region</source>
        <translation>选择国家/地区</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="core_back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="core_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="core_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="core_got_it">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="core_load_failed">
        <source>Failed to load</source>
        <translation>Failed to load</translation>
    </message>
    <message id="core_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="update_new_version_available">
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message id="update_checking">
        <source>Checking for updates…</source>
        <translation>Checking for updates…</translation>
    </message>
    <message id="update_updating">
        <source>Updating</source>
        <translation>Updating</translation>
    </message>
    <message id="update_preparing">
        <source>Preparing to install…</source>
        <translation>Preparing to install…</translation>
    </message>
    <message id="update_ready">
        <source>Update ready</source>
        <translation>Update ready</translation>
    </message>
    <message id="update_installing">
        <source>Installing and relaunching…</source>
        <translation>Installing and relaunching…</translation>
    </message>
    <message id="update_failed">
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message id="update_install_and_relaunch">
        <source>Install &amp; Relaunch</source>
        <translation>Install &amp; Relaunch</translation>
    </message>
    <message id="update_later">
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message id="update_now">
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message id="update_open_download_page">
        <source>Open download page</source>
        <translation>Open download page</translation>
    </message>
    <message id="routing_page_not_found">
        <source>Page not found</source>
        <translation>Page not found</translation>
    </message>
    <message id="routing_back_to_home">
        <source>Back to home</source>
        <translation>Back to home</translation>
    </message>
    <message id="auth_captcha_title">
        <source>Security check</source>
        <translation>Security check</translation>
    </message>
    <message id="auth_captcha_failed">
        <source>Failed to prove you are human</source>
        <translation>Failed to prove you are human</translation>
    </message>
    <message id="agreement_read_and_agree">
        <source>I have read and agree to the </source>
        <translation>I have read and agree to the </translation>
    </message>
    <message id="agreement_terms_link">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="agreement_and">
        <source> and </source>
        <translation> and </translation>
    </message>
    <message id="agreement_privacy_link">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="agreement_reminder">
        <source>Please agree to the terms and privacy policy first</source>
        <translation>Please agree to the terms and privacy policy first</translation>
    </message>
    <message id="agreement_modal_title">
        <source>Please read and agree to the agreement</source>
        <translation>Please read and agree to the agreement</translation>
    </message>
    <message id="agreement_modal_read_and_agree">
        <source>I have read and agree to the</source>
        <translation>I have read and agree to the</translation>
    </message>
    <message id="agreement_terms_title">
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message id="agreement_privacy_title">
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message id="agreement_cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="agreement_agree">
        <source>Agree</source>
        <translation>Agree</translation>
    </message>
    <message id="auth_select_country_region">
        <source>Select country/region</source>
        <translation>Select country/region</translation>
    </message>
</context>
</TS>

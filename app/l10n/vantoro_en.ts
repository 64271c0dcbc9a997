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
    <message id="brand_product_name">
        <source>Orvessa</source>
        <translation>Orvessa</translation>
    </message>
    <message id="auth_login_title">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="auth_welcome">
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message id="auth_login_to_product">
        <source>Log in to Orvessa</source>
        <translation>Log in to Orvessa</translation>
    </message>
    <message id="auth_phone_label">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="auth_phone_hint">
        <source>Please enter your phone number</source>
        <translation>Please enter your phone number</translation>
    </message>
    <message id="auth_phone_invalid">
        <source>Please enter a valid phone number</source>
        <translation>Please enter a valid phone number</translation>
    </message>
    <message id="auth_get_code">
        <source>Get code</source>
        <translation>Get code</translation>
    </message>
    <message id="auth_change_phone">
        <source>Change phone</source>
        <translation>Change phone</translation>
    </message>
    <message id="auth_code_label">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="auth_code_hint">
        <source>Please enter the verification code</source>
        <translation>Please enter the verification code</translation>
    </message>
    <message id="auth_code_sent_to">
        <source>Code has been sent to</source>
        <translation>Code has been sent to</translation>
    </message>
    <message id="auth_resend">
        <source>Resend</source>
        <translation>Resend</translation>
    </message>
    <message id="auth_resend_in_seconds">
        <source>Resend code in %1 seconds</source>
        <translation>Resend code in %1 seconds</translation>
    </message>
    <message id="auth_login_button">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="auth_send_code_failed">
        <source>Failed to send verification code</source>
        <translation>Failed to send verification code</translation>
    </message>
    <message id="auth_login_failed">
        <source>Login failed</source>
        <translation>Login failed</translation>
    </message>
    <message id="landing_headline">
        <source>Your AI interview copilot — from résumé to landing the </source>
        <translation>Your AI interview copilot — from résumé to landing the </translation>
    </message>
    <message id="landing_subtitle">
        <source>Real-time interview help · resume tools · with you every step</source>
        <translation>Real-time interview help · resume tools · with you every step</translation>
    </message>
    <message id="landing_start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="landing_platforms_title">
        <source>Works with common remote-interview platforms</source>
        <translation>Works with common remote-interview platforms</translation>
    </message>
    <message id="landing_platforms_text">
        <source>By capturing system audio to read the interview, it works with virtually any meeting or remote-interview platform.</source>
        <translation>By capturing system audio to read the interview, it works with virtually any meeting or remote-interview platform.</translation>
    </message>
    <message id="landing_features_title">
        <source>Core Features</source>
        <translation>Core Features</translation>
    </message>
    <message id="landing_feature_copilot_title">
        <source>AI Interview Copilot</source>
        <translation>AI Interview Copilot</translation>
    </message>
    <message id="landing_feature_copilot_description">
        <source>Real-time insights, tailored advice, instant feedback</source>
        <translation>Real-time insights, tailored advice, instant feedback</translation>
    </message>
    <message id="landing_feature_resume_title">
        <source>Resume Builder</source>
        <translation>Resume Builder</translation>
    </message>
    <message id="landing_feature_resume_description">
        <source>Create and manage multiple resumes, support PDF/DOCX import</source>
        <translation>Create and manage multiple resumes, support PDF/DOCX import</translation>
    </message>
    <message id="landing_voices_title">
        <source>What our users say</source>
        <translation>What our users say</translation>
    </message>
    <message id="landing_voice_mobile_role">
        <source>Mobile App Developer - Apple</source>
        <translation>Mobile App Developer - Apple</translation>
    </message>
    <message id="landing_voice_mobile_pay">
        <source>24K/mo</source>
        <translation>24K/mo</translation>
    </message>
    <message id="landing_voice_mobile_quote">
        <source>Couldn't be bothered hooking up a laptop for the video round—just propped my phone in auto mode, glanced at the keywords and picked it right up. Smooth the whole way through.</source>
        <translation>Couldn't be bothered hooking up a laptop for the video round—just propped my phone in auto mode, glanced at the keywords and picked it right up. Smooth the whole way through.</translation>
    </message>
    <message id="landing_voice_backend_role">
        <source>Backend Engineer - TikTok</source>
        <translation>Backend Engineer - TikTok</translation>
    </message>
    <message id="landing_voice_backend_pay">
        <source>35K/mo</source>
        <translation>35K/mo</translation>
    </message>
    <message id="landing_voice_backend_quote">
        <source>The system-design rounds really grilled me. It doesn't answer for you—it just flags which trade-offs are easy to miss, and you carry the thread yourself. The direction was always on point.</source>
        <translation>The system-design rounds really grilled me. It doesn't answer for you—it just flags which trade-offs are easy to miss, and you carry the thread yourself. The direction was always on point.</translation>
    </message>
    <message id="landing_voice_pm_role">
        <source>Product Manager - Amazon</source>
        <translation>Product Manager - Amazon</translation>
    </message>
    <message id="landing_voice_pm_pay">
        <source>20K/mo</source>
        <translation>20K/mo</translation>
    </message>
    <message id="landing_voice_pm_quote">
        <source>I was unsure going into the PM loop. When they dug into methodology and how I'd break down requirements, it slipped me a thread in real time and I framed it around projects I'd actually shipped. Once it flowed, I felt steady.</source>
        <translation>I was unsure going into the PM loop. When they dug into methodology and how I'd break down requirements, it slipped me a thread in real time and I framed it around projects I'd actually shipped. Once it flowed, I felt steady.</translation>
    </message>
    <message id="landing_verified_user">
        <source>Verified user · offer confirmed</source>
        <translation>Verified user · offer confirmed</translation>
    </message>
    <message id="landing_figure_offers">
        <source>Offers</source>
        <translation>Offers</translation>
    </message>
    <message id="landing_figure_satisfaction">
        <source>Satisfaction rate</source>
        <translation>Satisfaction rate</translation>
    </message>
    <message id="landing_figure_languages">
        <source>Languages</source>
        <translation>Languages</translation>
    </message>
</context>
</TS>

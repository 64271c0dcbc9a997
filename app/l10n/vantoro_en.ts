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
    <message id="web_page_failed_title">
        <source>This page can&apos;t be opened</source>
        <translation>This page can&apos;t be opened</translation>
    </message>
    <message id="web_page_failed_offline">
        <source>Can&apos;t reach the site. Check your network connection and try again.</source>
        <translation>Can&apos;t reach the site. Check your network connection and try again.</translation>
    </message>
    <message id="web_page_failed_certificate">
        <source>The site&apos;s security certificate is not valid, so the page was not opened.</source>
        <translation>The site&apos;s security certificate is not valid, so the page was not opened.</translation>
    </message>
    <message id="web_page_failed_http">
        <source>The site answered with an error (%1). Try again later.</source>
        <translation>The site answered with an error (%1). Try again later.</translation>
    </message>
    <message id="web_page_failed_other">
        <source>Something went wrong while loading the page. Try again.</source>
        <translation>Something went wrong while loading the page. Try again.</translation>
    </message>
    <message id="web_page_opened_externally">
        <source>&quot;%1&quot; opened in your browser</source>
        <translation>&quot;%1&quot; opened in your browser</translation>
    </message>
    <message id="web_page_not_opened_externally">
        <source>&quot;%1&quot; could not be opened in your browser</source>
        <translation>&quot;%1&quot; could not be opened in your browser</translation>
    </message>
    <message id="web_page_browser_retry_hint">
        <source>If your browser did not open, try again with the button below.</source>
        <translation>If your browser did not open, try again with the button below.</translation>
    </message>
    <message id="web_page_browser_failed_hint">
        <source>Try again with the button below.</source>
        <translation>Try again with the button below.</translation>
    </message>
    <message id="web_page_open_in_browser">
        <source>Open in browser</source>
        <translation>Open in browser</translation>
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
    <message id="setting_title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="setting_section_app">
        <source>App</source>
        <translation>App</translation>
    </message>
    <message id="setting_language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="setting_font_size">
        <source>Font size</source>
        <translation>Font size</translation>
    </message>
    <message id="setting_section_about">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="setting_terms">
        <source>Terms of use</source>
        <translation>Terms of use</translation>
    </message>
    <message id="setting_privacy">
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message id="setting_check_update">
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message id="setting_section_others">
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message id="setting_contact_us">
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message id="setting_delete_account">
        <source>Delete account</source>
        <translation>Delete account</translation>
    </message>
    <message id="setting_logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="setting_logout_confirm_title">
        <source>Logout confirmation</source>
        <translation>Logout confirmation</translation>
    </message>
    <message id="setting_logout_confirm_message">
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message id="setting_update_latest">
        <source>Already latest version</source>
        <translation>Already latest version</translation>
    </message>
    <message id="setting_update_failed">
        <source>Failed to check update</source>
        <translation>Failed to check update</translation>
    </message>
    <message id="setting_contact_failed">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="setting_language_save_failed">
        <source>The language could not be saved. Please try again.</source>
        <translation>The language could not be saved. Please try again.</translation>
    </message>
    <message id="font_size_save_failed">
        <source>The font size could not be saved. Please try again.</source>
        <translation>The font size could not be saved. Please try again.</translation>
    </message>
    <message id="setting_copied">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="setting_logout_failed">
        <source>Error while logging out</source>
        <translation>Error while logging out</translation>
    </message>
    <message id="font_size_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="font_size_scale">
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message id="font_size_preview_first">
        <source>You can adjust the font size by dragging the slider below.</source>
        <translation>You can adjust the font size by dragging the slider below.</translation>
    </message>
    <message id="font_size_preview_second">
        <source>After setting, it will change the global font size of the system. If you encounter any problems during use, please feel free to contact us.</source>
        <translation>After setting, it will change the global font size of the system. If you encounter any problems during use, please feel free to contact us.</translation>
    </message>
    <message id="home_nav_home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="home_nav_materials">
        <source>Materials</source>
        <translation>Materials</translation>
    </message>
    <message id="home_nav_profile">
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message id="home_sidebar_section_primary">
        <source>Features</source>
        <translation>Features</translation>
    </message>
    <message id="home_sidebar_section_library">
        <source>Library</source>
        <translation>Library</translation>
    </message>
    <message id="home_nav_interview">
        <source>Interview Copilot</source>
        <translation>Interview Copilot</translation>
    </message>
    <message id="home_nav_written_test">
        <source>Assessment Copilot</source>
        <translation>Assessment Copilot</translation>
    </message>
    <message id="home_nav_jd_analysis">
        <source>JD Analysis</source>
        <translation>JD Analysis</translation>
    </message>
    <message id="home_nav_interview_questions">
        <source>Interview Question Bank</source>
        <translation>Interview Question Bank</translation>
    </message>
    <message id="home_nav_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="home_nav_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="home_product_name">
        <source>Orvessa</source>
        <translation>Orvessa</translation>
    </message>
    <message id="home_logout">
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message id="home_logout_confirm_title">
        <source>Logout confirmation</source>
        <translation>Logout confirmation</translation>
    </message>
    <message id="home_logout_confirm_message">
        <source>Are you sure you want to log out?</source>
        <translation>Are you sure you want to log out?</translation>
    </message>
    <message id="home_open_page_failed">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="home_greeting">
        <source>Hello,</source>
        <translation>Hello,</translation>
    </message>
    <message id="home_tagline">
        <source>Real-time help for every interview you take.</source>
        <translation>Real-time help for every interview you take.</translation>
    </message>
    <message id="home_start_interview">
        <source>Start Interview</source>
        <translation>Start Interview</translation>
    </message>
    <message id="home_more_tools">
        <source>More tools</source>
        <translation>More tools</translation>
    </message>
    <message id="home_tool_jd_analysis_subtitle">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>Extract role requirements, validation points, and interview preparation focus.</translation>
    </message>
    <message id="home_tool_written_test_subtitle">
        <source>Real-time analysis of various questions, improve problem-solving efficiency</source>
        <translation>Real-time analysis of various questions, improve problem-solving efficiency</translation>
    </message>
    <message id="home_tool_question_bank_subtitle">
        <source>Browse real interview questions by company, role, and topic</source>
        <translation>Browse real interview questions by company, role, and topic</translation>
    </message>
    <message id="home_download_title">
        <source>Desktop App</source>
        <translation>Desktop App</translation>
    </message>
    <message id="home_download_message">
        <source>Download the client to use advanced mode</source>
        <translation>Download the client to use advanced mode</translation>
    </message>
    <message id="home_rating_title">
        <source>How's your experience?</source>
        <translation>How's your experience?</translation>
    </message>
    <message id="home_rating_message">
        <source>Your rating is important to us. It helps us improve our product and provide better service.</source>
        <translation>Your rating is important to us. It helps us improve our product and provide better service.</translation>
    </message>
    <message id="home_rating_poor">
        <source>Poor</source>
        <translation>Poor</translation>
    </message>
    <message id="home_rating_average">
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message id="home_rating_good">
        <source>Good</source>
        <translation>Good</translation>
    </message>
    <message id="home_feedback_title">
        <source>Tell us more</source>
        <translation>Tell us more</translation>
    </message>
    <message id="home_feedback_message">
        <source>Please tell us your suggestions, we will work hard to improve.</source>
        <translation>Please tell us your suggestions, we will work hard to improve.</translation>
    </message>
    <message id="home_feedback_hint">
        <source>Enter your feedback...</source>
        <translation>Enter your feedback...</translation>
    </message>
    <message id="home_feedback_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="home_feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>Thank you for your feedback!</translation>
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
    <message id="copilot_feature_title">
        <source>Interview Copilot</source>
        <translation>Interview Copilot</translation>
    </message>
    <message id="copilot_badge_auto_mode">
        <source>Auto Mode</source>
        <translation>Auto Mode</translation>
    </message>
    <message id="copilot_badge_advanced_mode">
        <source>Advanced Mode</source>
        <translation>Advanced Mode</translation>
    </message>
    <message id="copilot_feature_description">
        <source>Real-time insights, tailored advice, instant feedback</source>
        <translation>Real-time insights, tailored advice, instant feedback</translation>
    </message>
    <message id="copilot_page_title">
        <source>Copilot</source>
        <translation>Copilot</translation>
    </message>
    <message id="copilot_mode_forward_phone">
        <source>Started from the desktop app: choose this on your computer, and it forwards its system sound and microphone to this phone.</source>
        <translation>Started from the desktop app: choose this on your computer, and it forwards its system sound and microphone to this phone.</translation>
    </message>
    <message id="copilot_mode_run_here_phone">
        <source>Interview on this phone: connect to the relay of the desktop app to hear the computer&apos;s system sound and microphone.</source>
        <translation>Interview on this phone: connect to the relay of the desktop app to hear the computer&apos;s system sound and microphone.</translation>
    </message>
    <message id="copilot_mode_forward_drops_jd">
        <source>Transfer to phone will not carry this JD</source>
        <translation>Transfer to phone will not carry this JD</translation>
    </message>
    <message id="copilot_unavailable_title">
        <source>This feature is unavailable</source>
        <translation>This feature is unavailable</translation>
    </message>
    <message id="copilot_unavailable_message">
        <source>This feature is not supported on the current platform or app build. Return to Home to continue.</source>
        <translation>This feature is not supported on the current platform or app build. Return to Home to continue.</translation>
    </message>
    <message id="written_test_relay_error_screen_permission">
        <source>Allow Screen Recording for Vantoro on the computer, then restart the desktop relay and try again.</source>
        <translation>Allow Screen Recording for Vantoro on the computer, then restart the desktop relay and try again.</translation>
    </message>
    <message id="written_test_relay_error_screenshot_empty">
        <source>The computer did not produce a screenshot. Make sure a display is available, then try again.</source>
        <translation>The computer did not produce a screenshot. Make sure a display is available, then try again.</translation>
    </message>
    <message id="written_test_relay_error_no_display">
        <source>The computer cannot find an active display to capture. Connect or wake a display, then try again.</source>
        <translation>The computer cannot find an active display to capture. Connect or wake a display, then try again.</translation>
    </message>
    <message id="written_test_relay_error_capture_failed">
        <source>The computer could not capture or prepare the screenshot. Restart the desktop relay and try again.</source>
        <translation>The computer could not capture or prepare the screenshot. Restart the desktop relay and try again.</translation>
    </message>
    <message id="written_test_relay_error_screenshot_timeout">
        <source>The computer timed out while capturing the screen. Try again; if it continues, restart the desktop relay.</source>
        <translation>The computer timed out while capturing the screen. Try again; if it continues, restart the desktop relay.</translation>
    </message>
    <message id="written_test_relay_error_busy">
        <source>The computer is already capturing a screenshot. Wait a moment and try again.</source>
        <translation>The computer is already capturing a screenshot. Wait a moment and try again.</translation>
    </message>
    <message id="written_test_relay_error_disconnected">
        <source>The connection to the computer was interrupted. Reconnect and try again.</source>
        <translation>The connection to the computer was interrupted. Reconnect and try again.</translation>
    </message>
    <message id="written_test_relay_error_pairing_expired">
        <source>This pairing address has expired. Copy a new pairing address from the computer.</source>
        <translation>This pairing address has expired. Copy a new pairing address from the computer.</translation>
    </message>
    <message id="written_test_relay_error_authentication_failed">
        <source>Pairing verification failed. Copy the latest pairing address from the computer and try again.</source>
        <translation>Pairing verification failed. Copy the latest pairing address from the computer and try again.</translation>
    </message>
    <message id="written_test_relay_error_already_connected">
        <source>Another phone is already connected. Disconnect it on the computer, then try again.</source>
        <translation>Another phone is already connected. Disconnect it on the computer, then try again.</translation>
    </message>
    <message id="written_test_relay_error_fallback">
        <source>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</source>
        <translation>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</translation>
    </message>
    <message id="written_test_session_mode_algorithm">
        <source>Algorithm</source>
        <translation>Algorithm</translation>
    </message>
    <message id="written_test_session_mode_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="written_test_session_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="written_test_session_not_connected">
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message id="written_test_session_error_title">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="written_test_session_network_error">
        <source>Network Error</source>
        <translation>Network Error</translation>
    </message>
    <message id="written_test_session_connection_interrupted">
        <source>The connection to the computer was interrupted. Reconnect and try again.</source>
        <translation>The connection to the computer was interrupted. Reconnect and try again.</translation>
    </message>
    <message id="written_test_session_screenshot_timeout">
        <source>No screenshot was received. Make sure the desktop relay is running and screen recording is allowed.</source>
        <translation>No screenshot was received. Make sure the desktop relay is running and screen recording is allowed.</translation>
    </message>
    <message id="written_test_session_image_failed">
        <source>Failed to load</source>
        <translation>Failed to load</translation>
    </message>
    <message id="written_test_session_copied">
        <source>Copied to clipboard</source>
        <translation>Copied to clipboard</translation>
    </message>
    <message id="written_test_session_empty_hint">
        <source>Swipe left and right to switch questions</source>
        <translation>Swipe left and right to switch questions</translation>
    </message>
    <message id="written_test_session_question">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="written_test_session_answer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="written_test_session_long_press">
        <source>Long press to copy</source>
        <translation>Long press to copy</translation>
    </message>
    <message id="written_test_session_generating">
        <source>Generating answer...</source>
        <translation>Generating answer...</translation>
    </message>
    <message id="written_test_session_waiting_screenshot">
        <source>Waiting for a screenshot from the computer…</source>
        <translation>Waiting for a screenshot from the computer…</translation>
    </message>
    <message id="written_test_session_screenshot">
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message id="written_test_session_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="written_test_session_connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="written_test_session_disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="written_test_session_copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="written_test_session_select_text">
        <source>Select text</source>
        <translation>Select text</translation>
    </message>
    <message id="written_test_session_select_markdown">
        <source>Select markdown</source>
        <translation>Select markdown</translation>
    </message>
    <message id="written_test_session_copy_all">
        <source>Copy All</source>
        <translation>Copy All</translation>
    </message>
    <message id="written_test_session_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="written_test_session_select_mode">
        <source>Select Assessment Mode</source>
        <translation>Select Assessment Mode</translation>
    </message>
    <message id="written_test_session_language">
        <source>Programming Language</source>
        <translation>Programming Language</translation>
    </message>
    <message id="written_test_session_instruction">
        <source>Instruction Title</source>
        <translation>Instruction Title</translation>
    </message>
    <message id="written_test_session_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="written_test_session_no_instruction">
        <source>No instruction set, please click &quot;View&quot; button to add instructions</source>
        <translation>No instruction set, please click &quot;View&quot; button to add instructions</translation>
    </message>
    <message id="written_test_session_current_instruction">
        <source>Current instruction: </source>
        <translation>Current instruction: </translation>
    </message>
    <message id="written_test_session_cropping_on">
        <source>Cropping Enabled</source>
        <translation>Cropping Enabled</translation>
    </message>
    <message id="written_test_session_cropping_off">
        <source>Cropping Disabled</source>
        <translation>Cropping Disabled</translation>
    </message>
    <message id="written_test_session_exit_title">
        <source>Confirm Exit</source>
        <translation>Confirm Exit</translation>
    </message>
    <message id="written_test_session_exit_message">
        <source>Are you sure you want to disconnect and exit?</source>
        <translation>Are you sure you want to disconnect and exit?</translation>
    </message>
    <message id="written_test_session_exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="written_test_settings_title">
        <source>Assessment Settings</source>
        <translation>Assessment Settings</translation>
    </message>
    <message id="written_test_start">
        <source>Start Assessment Copilot</source>
        <translation>Start Assessment Copilot</translation>
    </message>
    <message id="written_test_mode_general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="written_test_mode_algorithm">
        <source>Algorithm</source>
        <translation>Algorithm</translation>
    </message>
    <message id="written_test_algorithm_note">
        <source>Algorithm mode takes 1-3 minutes to solve the problem, please be patient. </source>
        <translation>Algorithm mode takes 1-3 minutes to solve the problem, please be patient. </translation>
    </message>
    <message id="written_test_instruction_title">
        <source>Instruction Title</source>
        <translation>Instruction Title</translation>
    </message>
    <message id="written_test_instruction_help">
        <source>Add instructions to the description, for example: "Please give a detailed solution to the problem" or "Use Python to give the answer"</source>
        <translation>Add instructions to the description, for example: "Please give a detailed solution to the problem" or "Use Python to give the answer"</translation>
    </message>
    <message id="written_test_instruction_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="written_test_instruction_none">
        <source>No instruction set, please click "View" button to add instructions</source>
        <translation>No instruction set, please click "View" button to add instructions</translation>
    </message>
    <message id="written_test_instruction_current">
        <source>Current instruction: </source>
        <translation>Current instruction: </translation>
    </message>
    <message id="written_test_language_title">
        <source>Programming Language</source>
        <translation>Programming Language</translation>
    </message>
    <message id="written_test_language_hint">
        <source>More languages support are in development</source>
        <translation>More languages support are in development</translation>
    </message>
    <message id="written_test_pairing_title">
        <source>Computer Pairing Address</source>
        <translation>Computer Pairing Address</translation>
    </message>
    <message id="written_test_pairing_help">
        <source>On the computer, open Written Test Screenshot Relay and start the service, then scan its pairing QR code. If scanning is unavailable, paste the full pairing address instead. The computer captures the screen; this device receives, crops, and displays the answer.</source>
        <translation>On the computer, open Written Test Screenshot Relay and start the service, then scan its pairing QR code. If scanning is unavailable, paste the full pairing address instead. The computer captures the screen; this device receives, crops, and displays the answer.</translation>
    </message>
    <message id="written_test_pairing_hint">
        <source>Scan the pairing QR code shown on the computer; paste the full address only if scanning is unavailable</source>
        <translation>Scan the pairing QR code shown on the computer; paste the full address only if scanning is unavailable</translation>
    </message>
    <message id="written_test_pairing_recognized">
        <source>Recognized. Returning…</source>
        <translation>Recognized. Returning…</translation>
    </message>
    <message id="written_test_pairing_connecting">
        <source>Connecting to computer…</source>
        <translation>Connecting to computer…</translation>
    </message>
    <message id="written_test_pairing_connected">
        <source>Connected · </source>
        <translation>Connected · </translation>
    </message>
    <message id="written_test_scan_to_connect">
        <source>Scan to connect</source>
        <translation>Scan to connect</translation>
    </message>
    <message id="written_test_change_computer">
        <source>Change computer</source>
        <translation>Change computer</translation>
    </message>
    <message id="written_test_change_computer_message">
        <source>Changing computers will disconnect the current connection. You will need to scan again or paste a pairing address.</source>
        <translation>Changing computers will disconnect the current connection. You will need to scan again or paste a pairing address.</translation>
    </message>
    <message id="written_test_paste_pairing">
        <source>Can't scan? Paste pairing address</source>
        <translation>Can't scan? Paste pairing address</translation>
    </message>
    <message id="written_test_retry_pairing">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="written_test_network_error">
        <source>Network Error</source>
        <translation>Network Error</translation>
    </message>
    <message id="written_test_tips_title">
        <source>Tips: </source>
        <translation>Tips: </translation>
    </message>
    <message id="written_test_tip_network">
        <source>1. Keep both devices on the same trusted local network</source>
        <translation>1. Keep both devices on the same trusted local network</translation>
    </message>
    <message id="written_test_tip_fresh_address">
        <source>2. Use a fresh address each time the desktop relay starts</source>
        <translation>2. Use a fresh address each time the desktop relay starts</translation>
    </message>
    <message id="written_test_instruction_list_title">
        <source>Instruction List</source>
        <translation>Instruction List</translation>
    </message>
    <message id="written_test_instruction_list_empty">
        <source>No instruction available, please click the button to create</source>
        <translation>No instruction available, please click the button to create</translation>
    </message>
    <message id="written_test_instruction_add_title">
        <source>Add Instruction</source>
        <translation>Add Instruction</translation>
    </message>
    <message id="written_test_instruction_edit_title">
        <source>Edit Instruction</source>
        <translation>Edit Instruction</translation>
    </message>
    <message id="written_test_instruction_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="written_test_instruction_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="written_test_instruction_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="written_test_instruction_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="written_test_instruction_save_failed">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="written_test_instruction_delete_title">
        <source>Delete Instruction</source>
        <translation>Delete Instruction</translation>
    </message>
    <message id="written_test_instruction_delete_message">
        <source>Are you sure you want to delete this instruction?</source>
        <translation>Are you sure you want to delete this instruction?</translation>
    </message>
    <message id="written_test_instruction_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="interview_settings_resume_loading">
        <source>Loading the selected resume…</source>
        <translation>Loading the selected resume…</translation>
    </message>
    <message id="interview_settings_resume_failed_title">
        <source>Couldn’t load the selected resume</source>
        <translation>Couldn’t load the selected resume</translation>
    </message>
    <message id="interview_settings_resume_failed_body">
        <source>Try again so the interview doesn’t start with a different resume.</source>
        <translation>Try again so the interview doesn’t start with a different resume.</translation>
    </message>
    <message id="interview_settings_terms_count">
        <source>%1 configured</source>
        <translation>%1 configured</translation>
    </message>
    <message id="interview_settings_resume_help">
        <source>Real-time voice interaction, intelligent response analysis, professional advice for different positions</source>
        <translation>Real-time voice interaction, intelligent response analysis, professional advice for different positions</translation>
    </message>
    <message id="interview_settings_load_failed">
        <source>Failed to load</source>
        <translation>Failed to load</translation>
    </message>
    <message id="interview_settings_retry">
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message id="interview_settings_no_resumes">
        <source>No resumes available</source>
        <translation>No resumes available</translation>
    </message>
    <message id="interview_settings_upload_resume">
        <source>Upload resume</source>
        <translation>Upload resume</translation>
    </message>
    <message id="interview_settings_select">
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message id="interview_settings_manage">
        <source>Manage</source>
        <translation>Manage</translation>
    </message>
    <message id="interview_settings_terms_loading">
        <source>Loading professional terms</source>
        <translation>Loading professional terms</translation>
    </message>
    <message id="interview_settings_terms_failed">
        <source>Failed to load professional terms</source>
        <translation>Failed to load professional terms</translation>
    </message>
    <message id="interview_settings_terms_none">
        <source>No professional terms yet</source>
        <translation>No professional terms yet</translation>
    </message>
    <message id="interview_settings_terms_help">
        <source>Prioritize company names, project names, and technical terms</source>
        <translation>Prioritize company names, project names, and technical terms</translation>
    </message>
    <message id="interview_settings_terms_title">
        <source>Professional terms</source>
        <translation>Professional terms</translation>
    </message>
    <message id="interview_settings_no_jd">
        <source>No JD attached</source>
        <translation>No JD attached</translation>
    </message>
    <message id="interview_settings_jd_title">
        <source>Interview JD</source>
        <translation>Interview JD</translation>
    </message>
    <message id="interview_settings_prompt_title">
        <source>Answer prompt</source>
        <translation>Answer prompt</translation>
    </message>
    <message id="interview_settings_prompt_default">
        <source>Default answer style</source>
        <translation>Default answer style</translation>
    </message>
    <message id="interview_settings_region_title">
        <source>Processing region</source>
        <translation>Processing region</translation>
    </message>
    <message id="interview_settings_network_error_title">
        <source>Network Error</source>
        <translation>Network Error</translation>
    </message>
    <message id="interview_settings_network_error_hint">
        <source>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</source>
        <translation>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</translation>
    </message>
    <message id="interview_settings_error_generic">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="interview_settings_error_title">
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message id="interview_settings_translation_conflict">
        <source>When translation is enabled, Chinese (Information Technology) cannot be used as the source or target language</source>
        <translation>When translation is enabled, Chinese (Information Technology) cannot be used as the source or target language</translation>
    </message>
    <message id="interview_settings_microphone_permission">
        <source>You need to grant microphone permission to record audio messages.</source>
        <translation>You need to grant microphone permission to record audio messages.</translation>
    </message>
    <message id="interview_settings_jd_help">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>Extract role requirements, validation points, and interview preparation focus.</translation>
    </message>
    <message id="interview_settings_translation_help">
        <source>Select the language you want to translate to.</source>
        <translation>Select the language you want to translate to.</translation>
    </message>
    <message id="interview_settings_region_unavailable">
        <source>The selected region is unavailable. Choose another region.</source>
        <translation>The selected region is unavailable. Choose another region.</translation>
    </message>
    <message id="interview_settings_title">
        <source>Interview Settings</source>
        <translation>Interview Settings</translation>
    </message>
    <message id="interview_settings_language_title">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="interview_settings_language_help">
        <source>Select the language used in the interview</source>
        <translation>Select the language used in the interview</translation>
    </message>
    <message id="interview_settings_kb_title">
        <source>Knowledge base</source>
        <translation>Knowledge base</translation>
    </message>
    <message id="interview_settings_kb_caption">
        <source>Use knowledge base items for better performance</source>
        <translation>Use knowledge base items for better performance</translation>
    </message>
    <message id="interview_settings_kb_help">
        <source>You can start/stop the use of knowledge base during the session</source>
        <translation>You can start/stop the use of knowledge base during the session</translation>
    </message>
    <message id="interview_settings_kb_manage">
        <source>Manage knowledge base</source>
        <translation>Manage knowledge base</translation>
    </message>
    <message id="interview_settings_prompt_help">
        <source>Add priorities, tone, or boundaries for answers in this interview</source>
        <translation>Add priorities, tone, or boundaries for answers in this interview</translation>
    </message>
    <message id="interview_settings_translation_title">
        <source>Translation</source>
        <translation>Translation</translation>
    </message>
    <message id="interview_settings_break_title">
        <source>Sentence break settings</source>
        <translation>Sentence break settings</translation>
    </message>
    <message id="interview_settings_break_help">
        <source>How long to consider the current sentence ended</source>
        <translation>How long to consider the current sentence ended</translation>
    </message>
    <message id="interview_settings_break_range">
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message id="interview_settings_region_help">
        <source>Choose where audio and answers are processed for this interview</source>
        <translation>Choose where audio and answers are processed for this interview</translation>
    </message>
    <message id="interview_settings_runtime">
        <source>Runtime environment</source>
        <translation>Runtime environment</translation>
    </message>
    <message id="interview_settings_resume_title">
        <source>Personal Info</source>
        <translation>Personal Info</translation>
    </message>
    <message id="interview_settings_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="interview_settings_start">
        <source>Start Interview Copilot</source>
        <translation>Start Interview Copilot</translation>
    </message>
    <message id="interview_settings_got_it">
        <source>Got it</source>
        <translation>Got it</translation>
    </message>
    <message id="interview_settings_basic">
        <source>Basic Settings</source>
        <translation>Basic Settings</translation>
    </message>
    <message id="interview_settings_advanced">
        <source>Advanced Settings</source>
        <translation>Advanced Settings</translation>
    </message>
    <message id="interview_settings_pairing_invalid">
        <source>This pairing address cannot be used. Copy the latest one from the computer.</source>
        <translation>This pairing address cannot be used. Copy the latest one from the computer.</translation>
    </message>
    <message id="interview_settings_microphone_title">
        <source>Microphone permission</source>
        <translation>Microphone permission</translation>
    </message>
    <message id="interview_translation_disabled">
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message id="interview_resume_dialog_title">
        <source>Select Resume</source>
        <translation>Select Resume</translation>
    </message>
    <message id="interview_resume_dialog_updated_at">
        <source>Updated at</source>
        <translation>Updated at</translation>
    </message>
    <message id="interview_permission_settings_title">
        <source>Require permission</source>
        <translation>Require permission</translation>
    </message>
    <message id="interview_permission_settings_unavailable">
        <source>This system has no microphone permission settings to open.</source>
        <translation>This system has no microphone permission settings to open.</translation>
    </message>
    <message id="interview_settings_set">
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message id="interview_settings_relay_title">
        <source>Advanced Mode Connection</source>
        <translation>Advanced Mode Connection</translation>
    </message>
    <message id="interview_settings_relay_help">
        <source>Connect to the desktop app for better performance</source>
        <translation>Connect to the desktop app for better performance</translation>
    </message>
    <message id="interview_settings_relay_scan_hint">
        <source>Scan the interview pairing QR code on the computer, or paste its address</source>
        <translation>Scan the interview pairing QR code on the computer, or paste its address</translation>
    </message>
    <message id="interview_settings_relay_paste">
        <source>Paste address</source>
        <translation>Paste address</translation>
    </message>
    <message id="interview_settings_relay_scan">
        <source>Scan to connect</source>
        <translation>Scan to connect</translation>
    </message>
    <message id="interview_settings_relay_paired">
        <source>Paired with the computer</source>
        <translation>Paired with the computer</translation>
    </message>
    <message id="interview_settings_tips_title">
        <source>Tips: </source>
        <translation>Tips: </translation>
    </message>
    <message id="interview_settings_tip_network">
        <source>1. Ensure phone and computer are in the same network</source>
        <translation>1. Ensure phone and computer are in the same network</translation>
    </message>
    <message id="interview_settings_tip_desktop">
        <source>2. Start the desktop app before connecting</source>
        <translation>2. Start the desktop app before connecting</translation>
    </message>
    <message id="image_crop_title">
        <source>Crop image</source>
        <translation>Crop image</translation>
    </message>
    <message id="image_crop_done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="image_crop_preset_original">
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message id="pairing_scanner_title">
        <source>Scan to connect</source>
        <translation>Scan to connect</translation>
    </message>
    <message id="pairing_scanner_preparing_title">
        <source>Preparing scanner…</source>
        <translation>Preparing scanner…</translation>
    </message>
    <message id="pairing_scanner_unavailable_title">
        <source>Camera unavailable</source>
        <translation>Camera unavailable</translation>
    </message>
    <message id="pairing_scanner_permission_title">
        <source>Allow camera access</source>
        <translation>Allow camera access</translation>
    </message>
    <message id="pairing_scanner_preparing_body">
        <source>Vantoro only uses the camera to recognize the pairing QR code shown on your computer.</source>
        <translation>Vantoro only uses the camera to recognize the pairing QR code shown on your computer.</translation>
    </message>
    <message id="pairing_scanner_unavailable_body">
        <source>No camera was found, or the camera could not start. You can still paste the pairing address.</source>
        <translation>No camera was found, or the camera could not start. You can still paste the pairing address.</translation>
    </message>
    <message id="pairing_scanner_blocked_body">
        <source>Camera access is turned off. Allow camera access for Vantoro in system settings, or paste the pairing address.</source>
        <translation>Camera access is turned off. Allow camera access for Vantoro in system settings, or paste the pairing address.</translation>
    </message>
    <message id="pairing_scanner_denied_body">
        <source>Camera access is required to scan. You can grant access again or paste the pairing address.</source>
        <translation>Camera access is required to scan. You can grant access again or paste the pairing address.</translation>
    </message>
    <message id="pairing_scanner_open_settings">
        <source>Open system settings</source>
        <translation>Open system settings</translation>
    </message>
    <message id="pairing_scanner_try_again">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="pairing_scanner_paste_action">
        <source>Can't scan? Paste pairing address</source>
        <translation>Can't scan? Paste pairing address</translation>
    </message>
    <message id="pairing_scanner_hint">
        <source>Place the Vantoro pairing QR code from the computer inside the frame</source>
        <translation>Place the Vantoro pairing QR code from the computer inside the frame</translation>
    </message>
    <message id="pairing_scanner_invalid_written_test_code">
        <source>This is not a valid Vantoro written-test pairing QR code</source>
        <translation>This is not a valid Vantoro written-test pairing QR code</translation>
    </message>
    <message id="pairing_scanner_invalid_interview_code">
        <source>This is not a valid Vantoro interview relay pairing QR code</source>
        <translation>This is not a valid Vantoro interview relay pairing QR code</translation>
    </message>
    <message id="pairing_scanner_accepted">
        <source>Recognized. Returning…</source>
        <translation>Recognized. Returning…</translation>
    </message>
    <message id="pairing_scanner_torch_on">
        <source>Turn flashlight on</source>
        <translation>Turn flashlight on</translation>
    </message>
    <message id="pairing_scanner_torch_off">
        <source>Turn flashlight off</source>
        <translation>Turn flashlight off</translation>
    </message>
    <message id="pairing_address_dialog_title">
        <source>Paste pairing address</source>
        <translation>Paste pairing address</translation>
    </message>
    <message id="pairing_address_dialog_hint">
        <source>Paste the complete wss:// pairing address shown on the computer</source>
        <translation>Paste the complete wss:// pairing address shown on the computer</translation>
    </message>
    <message id="pairing_address_dialog_error">
        <source>Paste the complete wss:// pairing address shown on the computer.</source>
        <translation>Paste the complete wss:// pairing address shown on the computer.</translation>
    </message>
    <message id="pairing_address_dialog_connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="interview_session_connected">
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message id="interview_session_not_started">
        <source>Not started</source>
        <translation>Not started</translation>
    </message>
    <message id="interview_session_question">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="interview_session_answer">
        <source>Answer</source>
        <translation>Answer</translation>
    </message>
    <message id="interview_session_generating">
        <source>Generating answer...</source>
        <translation>Generating answer...</translation>
    </message>
    <message id="interview_session_empty_double">
        <source>AI will automatically extract questions and answer them here.
Play any interview question on your computer.
For example: Please introduce yourself.
Swipe left and right to switch questions.</source>
        <translation>AI will automatically extract questions and answer them here.
Play any interview question on your computer.
For example: Please introduce yourself.
Swipe left and right to switch questions.</translation>
    </message>
    <message id="interview_session_empty_single">
        <source>AI will automatically extract questions and answer them here.
Try saying: Please introduce yourself
Swipe left and right to switch questions.</source>
        <translation>AI will automatically extract questions and answer them here.
Try saying: Please introduce yourself
Swipe left and right to switch questions.</translation>
    </message>
    <message id="interview_session_transcript">
        <source>Transcript</source>
        <translation>Transcript</translation>
    </message>
    <message id="interview_session_records" numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n record</numerusform>
            <numerusform>%n records</numerusform>
        </translation>
    </message>
    <message id="interview_session_transcript_empty">
        <source>No content</source>
        <translation>No content</translation>
    </message>
    <message id="interview_session_me">
        <source>Me:</source>
        <translation>Me:</translation>
    </message>
    <message id="interview_session_drawer_title">
        <source>Q&amp;A List</source>
        <translation>Q&amp;A List</translation>
    </message>
    <message id="interview_session_drawer_empty">
        <source>No content</source>
        <translation>No content</translation>
    </message>
    <message id="interview_session_end_title">
        <source>End Interview</source>
        <translation>End Interview</translation>
    </message>
    <message id="interview_session_end_message">
        <source>Are you sure you want to end the current session?</source>
        <translation>Are you sure you want to end the current session?</translation>
    </message>
    <message id="interview_session_end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="interview_session_send_title">
        <source>发送问题</source>
        <translation>发送问题</translation>
    </message>
    <message id="interview_session_send_hint">
        <source>Please enter text to send...</source>
        <translation>Please enter text to send...</translation>
    </message>
    <message id="interview_session_send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="interview_session_input_empty">
        <source>Input cannot be empty</source>
        <translation>Input cannot be empty</translation>
    </message>
    <message id="interview_session_send_failed">
        <source>Send failed, please check the connection or try again later</source>
        <translation>Send failed, please check the connection or try again later</translation>
    </message>
    <message id="interview_session_cooldown">
        <source>Please wait %1 seconds before sending again</source>
        <translation>Please wait %1 seconds before sending again</translation>
    </message>
    <message id="interview_session_failed">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="interview_session_new_question">
        <source>New question</source>
        <translation>New question</translation>
    </message>
    <message id="interview_session_audio_notice">
        <source>Audio device</source>
        <translation>Audio device</translation>
    </message>
    <message id="interview_session_settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="interview_session_confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="interview_session_kb_on">
        <source>KB Enabled</source>
        <translation>KB Enabled</translation>
    </message>
    <message id="interview_session_kb_off">
        <source>KB Disabled</source>
        <translation>KB Disabled</translation>
    </message>
    <message id="interview_session_jump_on">
        <source>Auto jump to new question</source>
        <translation>Auto jump to new question</translation>
    </message>
    <message id="interview_session_jump_off">
        <source>Do not auto jump to new question</source>
        <translation>Do not auto jump to new question</translation>
    </message>
    <message id="interview_session_prompt">
        <source>Answer prompt</source>
        <translation>Answer prompt</translation>
    </message>
    <message id="interview_session_view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="interview_session_default_prompt">
        <source>Default answer style</source>
        <translation>Default answer style</translation>
    </message>
    <message id="interview_session_current_prompt">
        <source>Current instruction: %1</source>
        <translation>Current instruction: %1</translation>
    </message>
    <message id="interview_session_translation_mode">
        <source>Translation display mode</source>
        <translation>Translation display mode</translation>
    </message>
    <message id="interview_session_only_original">
        <source>Original only</source>
        <translation>Original only</translation>
    </message>
    <message id="interview_session_only_translation">
        <source>Translation only</source>
        <translation>Translation only</translation>
    </message>
    <message id="interview_session_both">
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message id="interview_session_model_title">
        <source>回答模型</source>
        <translation>回答模型</translation>
    </message>
    <message id="interview_prompt_list_title">
        <source>Answer prompts</source>
        <translation>Answer prompts</translation>
    </message>
    <message id="interview_prompt_list_empty">
        <source>No custom answer prompts yet</source>
        <translation>No custom answer prompts yet</translation>
    </message>
    <message id="interview_prompt_default_subtitle">
        <source>Use no additional answer requirements</source>
        <translation>Use no additional answer requirements</translation>
    </message>
    <message id="interview_prompt_new">
        <source>New prompt</source>
        <translation>New prompt</translation>
    </message>
    <message id="interview_prompt_edit">
        <source>Edit answer prompt</source>
        <translation>Edit answer prompt</translation>
    </message>
    <message id="interview_prompt_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="interview_prompt_name_label">
        <source>Prompt name</source>
        <translation>Prompt name</translation>
    </message>
    <message id="interview_prompt_content_label">
        <source>Prompt content</source>
        <translation>Prompt content</translation>
    </message>
    <message id="interview_prompt_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="interview_prompt_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="interview_prompt_delete_title">
        <source>Delete Instruction</source>
        <translation>Delete Instruction</translation>
    </message>
    <message id="interview_prompt_delete_message">
        <source>Are you sure you want to delete this instruction?</source>
        <translation>Are you sure you want to delete this instruction?</translation>
    </message>
    <message id="interview_prompt_select_failed">
        <source>Failed to select the prompt. Try again.</source>
        <translation>Failed to select the prompt. Try again.</translation>
    </message>
    <message id="interview_prompt_delete_failed">
        <source>Failed to delete the prompt. Try again.</source>
        <translation>Failed to delete the prompt. Try again.</translation>
    </message>
    <message id="interview_prompt_save_failed">
        <source>Failed to save the prompt. Try again.</source>
        <translation>Failed to save the prompt. Try again.</translation>
    </message>
    <message id="interview_prompt_empty_name">
        <source>Enter a prompt name</source>
        <translation>Enter a prompt name</translation>
    </message>
    <message id="interview_prompt_name_too_long">
        <source>Names can be up to 32 characters</source>
        <translation>Names can be up to 32 characters</translation>
    </message>
    <message id="interview_prompt_empty_content">
        <source>Enter prompt content</source>
        <translation>Enter prompt content</translation>
    </message>
    <message id="interview_prompt_content_too_long">
        <source>Prompt content can be up to 500 characters</source>
        <translation>Prompt content can be up to 500 characters</translation>
    </message>
    <message id="interview_session_send_question">
        <source>Send question</source>
        <translation>Send question</translation>
    </message>
    <message id="interview_session_cut_off">
        <source>Cut off current question</source>
        <translation>Cut off current question</translation>
    </message>
    <message id="interview_session_start">
        <source>Start interview</source>
        <translation>Start interview</translation>
    </message>
    <message id="interview_session_interviewer">
        <source>Interviewer:</source>
        <translation>Interviewer:</translation>
    </message>
    <message id="interview_session_start_copilot">
        <source>Start Interview Copilot</source>
        <translation>Start Interview Copilot</translation>
    </message>
    <message id="interview_session_network_error">
        <source>Network Error</source>
        <translation>Network Error</translation>
    </message>
    <message id="interview_session_no_answer">
        <source>No answer was generated for this question</source>
        <translation>No answer was generated for this question</translation>
    </message>
    <message id="interview_region_beijing">
        <source>Beijing</source>
        <translation>Beijing</translation>
    </message>
    <message id="interview_region_frankfurt">
        <source>Frankfurt</source>
        <translation>Frankfurt</translation>
    </message>
    <message id="interview_region_us_west">
        <source>US West</source>
        <translation>US West</translation>
    </message>
    <message id="interview_region_other">
        <source>Other region</source>
        <translation>Other region</translation>
    </message>
    <message id="interview_region_checking_readiness">
        <source>Checking service readiness</source>
        <translation>Checking service readiness</translation>
    </message>
    <message id="interview_region_status_failed">
        <source>Service status check failed</source>
        <translation>Service status check failed</translation>
    </message>
    <message id="interview_region_not_ready">
        <source>Service not ready</source>
        <translation>Service not ready</translation>
    </message>
    <message id="interview_latency_not_tested">
        <source>Not tested</source>
        <translation>Not tested</translation>
    </message>
    <message id="interview_latency_testing">
        <source>Testing…</source>
        <translation>Testing…</translation>
    </message>
    <message id="interview_latency_unreachable">
        <source>Network unreachable</source>
        <translation>Network unreachable</translation>
    </message>
    <message id="hotword_too_many">
        <source>You can save up to 200 professional terms</source>
        <translation>You can save up to 200 professional terms</translation>
    </message>
    <message id="hotword_too_long">
        <source>Each professional term must be 64 characters or fewer</source>
        <translation>Each professional term must be 64 characters or fewer</translation>
    </message>
    <message id="interview_jd_selector_title">
        <source>Select a JD for interview</source>
        <translation>Select a JD for interview</translation>
    </message>
    <message id="interview_jd_selector_empty">
        <source>No completed JD analyses</source>
        <translation>No completed JD analyses</translation>
    </message>
    <message id="interview_jd_selector_empty_hint">
        <source>Create and complete a JD analysis before attaching it to an interview.</source>
        <translation>Create and complete a JD analysis before attaching it to an interview.</translation>
    </message>
    <message id="interview_jd_selector_missing">
        <source>Current JD is not in the completed list</source>
        <translation>Current JD is not in the completed list</translation>
    </message>
    <message id="interview_jd_selector_completed">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message id="interview_jd_selector_create">
        <source>Create JD analysis</source>
        <translation>Create JD analysis</translation>
    </message>
    <message id="core_save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="core_discard">
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message id="core_save_changes_title">
        <source>Save changes</source>
        <translation>Save changes</translation>
    </message>
    <message id="core_save_changes_message">
        <source>You have unsaved changes, do you want to save?</source>
        <translation>You have unsaved changes, do you want to save?</translation>
    </message>
    <message id="interview_region_picker_title">
        <source>Select region</source>
        <translation>Select region</translation>
    </message>
    <message id="interview_region_test_again">
        <source>Test again</source>
        <translation>Test again</translation>
    </message>
    <message id="interview_region_load_failed">
        <source>Failed to load processing regions. Beijing is still available.</source>
        <translation>Failed to load processing regions. Beijing is still available.</translation>
    </message>
    <message id="hotword_editor_title">
        <source>Edit professional terms</source>
        <translation>Edit professional terms</translation>
    </message>
    <message id="hotword_editor_intro">
        <source>Prioritize company names, project names, and technical terms</source>
        <translation>Prioritize company names, project names, and technical terms</translation>
    </message>
    <message id="hotword_editor_one_per_line">
        <source>One term per line</source>
        <translation>One term per line</translation>
    </message>
    <message id="hotword_editor_limits">
        <source>Up to 200 terms, 64 characters each. Saved terms improve speech recognition in future interviews.</source>
        <translation>Up to 200 terms, 64 characters each. Saved terms improve speech recognition in future interviews.</translation>
    </message>
    <message id="hotword_editor_generate">
        <source>Generate from resume</source>
        <translation>Generate from resume</translation>
    </message>
    <message id="hotword_save_failed">
        <source>Failed to save professional terms</source>
        <translation>Failed to save professional terms</translation>
    </message>
    <message id="hotword_generate_needs_resume">
        <source>Select a resume before generating terms</source>
        <translation>Select a resume before generating terms</translation>
    </message>
    <message id="hotword_generate_failed">
        <source>Failed to generate professional terms</source>
        <translation>Failed to generate professional terms</translation>
    </message>
    <message id="hotword_generated">
        <source>Professional terms generated from the current material</source>
        <translation>Professional terms generated from the current material</translation>
    </message>
    <message id="hotword_load_failed">
        <source>Failed to load professional terms</source>
        <translation>Failed to load professional terms</translation>
    </message>
    <message id="hotword_saved">
        <source>Professional terms saved</source>
        <translation>Professional terms saved</translation>
    </message>
    <message id="core_help">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="interview_settings_error_connection_lost">
        <source>The connection to the interview service was lost. Check your network, then start the interview again.</source>
        <translation>The connection to the interview service was lost. Check your network, then start the interview again.</translation>
    </message>
    <message id="interview_settings_error_data">
        <source>The interview service sent data that could not be read. Start the interview again.</source>
        <translation>The interview service sent data that could not be read. Start the interview again.</translation>
    </message>
    <message id="interview_settings_error_start">
        <source>The interview could not start. Check your network and try again.</source>
        <translation>The interview could not start. Check your network and try again.</translation>
    </message>
    <message id="interview_settings_error_unreachable">
        <source>Couldn&apos;t reach the interview service. Check your network, then start the interview again.</source>
        <translation>Couldn&apos;t reach the interview service. Check your network, then start the interview again.</translation>
    </message>
    <message id="interview_settings_error_audio_permissions">
        <source>Couldn&apos;t ask this computer for the audio permissions. Restart Vantoro and try again.</source>
        <translation>Couldn&apos;t ask this computer for the audio permissions. Restart Vantoro and try again.</translation>
    </message>
    <message id="interview_settings_error_address_missing">
        <source>Enter the desktop&apos;s connection address first, for example 192.168.1.8:8080.</source>
        <translation>Enter the desktop&apos;s connection address first, for example 192.168.1.8:8080.</translation>
    </message>
    <message id="interview_settings_error_address_not_saved">
        <source>Couldn&apos;t save the connection address. Try again.</source>
        <translation>Couldn&apos;t save the connection address. Try again.</translation>
    </message>
    <message id="written_test_session_pair_again">
        <source>Pair with the computer again on the settings page: scan its code or paste its pairing address.</source>
        <translation>Pair with the computer again on the settings page: scan its code or paste its pairing address.</translation>
    </message>
    <message id="written_test_session_disconnect_unclean">
        <source>Disconnected from the computer, but the connection did not close cleanly. If reconnecting fails, restart the desktop relay.</source>
        <translation>Disconnected from the computer, but the connection did not close cleanly. If reconnecting fails, restart the desktop relay.</translation>
    </message>
    <message id="resume_analysis_status_running">
        <source>Analyzing</source>
        <translation>Analyzing</translation>
    </message>
    <message id="resume_analysis_status_updating">
        <source>Updating report</source>
        <translation>Updating report</translation>
    </message>
    <message id="resume_analysis_status_ready">
        <source>Report ready</source>
        <translation>Report ready</translation>
    </message>
    <message id="resume_analysis_status_ready_update_failed">
        <source>Report ready · latest update incomplete</source>
        <translation>Report ready · latest update incomplete</translation>
    </message>
    <message id="resume_analysis_status_failed">
        <source>Analysis incomplete</source>
        <translation>Analysis incomplete</translation>
    </message>
    <message id="resume_analysis_status_none">
        <source>Not analyzed</source>
        <translation>Not analyzed</translation>
    </message>
    <message id="resume_analysis_status_unavailable">
        <source>Status unavailable</source>
        <translation>Status unavailable</translation>
    </message>
    <message id="resume_analysis_action_progress">
        <source>View progress</source>
        <translation>View progress</translation>
    </message>
    <message id="resume_analysis_action_report">
        <source>View report</source>
        <translation>View report</translation>
    </message>
    <message id="resume_analysis_action_retry">
        <source>View and retry</source>
        <translation>View and retry</translation>
    </message>
    <message id="resume_analysis_action_start">
        <source>Start analysis</source>
        <translation>Start analysis</translation>
    </message>
    <message id="resume_analysis_action_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="resume_workspace_unsaved_title">
        <source>Your latest changes are not saved</source>
        <translation>Your latest changes are not saved</translation>
    </message>
    <message id="resume_workspace_unsaved_hint">
        <source>The service did not take your last change. Retry saving to keep it.</source>
        <translation>The service did not take your last change. Retry saving to keep it.</translation>
    </message>
    <message id="resume_workspace_retry_save">
        <source>Retry save</source>
        <translation>Retry save</translation>
    </message>
    <message id="resume_save_gate_title">
        <source>Your latest changes are not saved</source>
        <translation>Your latest changes are not saved</translation>
    </message>
    <message id="resume_save_gate_message_interview">
        <source>Retry saving before the interview so it uses your latest edits.</source>
        <translation>Retry saving before the interview so it uses your latest edits.</translation>
    </message>
    <message id="resume_save_gate_message_leaving">
        <source>Retry saving before you leave this resume so your latest edits are not lost.</source>
        <translation>Retry saving before you leave this resume so your latest edits are not lost.</translation>
    </message>
    <message id="resume_save_gate_retry">
        <source>Retry save</source>
        <translation>Retry save</translation>
    </message>
    <!-- resume editors -->
    <message id="resume_editor_personal_info">
        <source>Personal Info</source>
        <translation>Personal Info</translation>
    </message>
    <message id="resume_editor_name">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="resume_editor_phone">
        <source>Phone</source>
        <translation>Phone</translation>
    </message>
    <message id="resume_editor_email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="resume_editor_other">
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message id="resume_editor_company">
        <source>Company</source>
        <translation>Company</translation>
    </message>
    <message id="resume_editor_job_title">
        <source>Job Title</source>
        <translation>Job Title</translation>
    </message>
    <message id="resume_editor_date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="resume_editor_location">
        <source>Location</source>
        <translation>Location</translation>
    </message>
    <message id="resume_editor_description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="resume_editor_school">
        <source>School</source>
        <translation>School</translation>
    </message>
    <message id="resume_editor_degree_major">
        <source>Degree &amp; Major</source>
        <translation>Degree &amp; Major</translation>
    </message>
    <message id="resume_editor_project_name">
        <source>Project Name</source>
        <translation>Project Name</translation>
    </message>
    <message id="resume_editor_role">
        <source>Role</source>
        <translation>Role</translation>
    </message>
    <message id="resume_editor_title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="resume_editor_content">
        <source>Content</source>
        <translation>Content</translation>
    </message>
    <message id="resume_editor_add_custom_section">
        <source>Add custom section</source>
        <translation>Add custom section</translation>
    </message>
    <message id="resume_editor_add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="resume_editor_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <!-- end of resume editors -->
    <!-- resume view -->
    <message id="resume_view_add_custom_section">
        <source>Add custom section</source>
        <translation>Add custom section</translation>
    </message>
    <message id="resume_view_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <!-- end of resume view -->
    <!-- resume workspace -->
    <message id="resume_workspace_content_tab">
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message id="resume_workspace_analysis_tab">
        <source>Interviewer view</source>
        <translation>Interviewer view</translation>
    </message>
    <message id="resume_workspace_history">
        <source>Analysis history</source>
        <translation>Analysis history</translation>
    </message>
    <message id="resume_workspace_interview">
        <source>Interview with this resume</source>
        <translation>Interview with this resume</translation>
    </message>
    <message id="resume_workspace_switch">
        <source>Switch resume</source>
        <translation>Switch resume</translation>
    </message>
    <!-- end of resume workspace -->
    <!-- resume import screen -->
    <message id="resume_import_preview_placeholder">
        <source>Resume preview will appear here</source>
        <translation>Resume preview will appear here</translation>
    </message>
    <!-- end of resume import screen -->
    <!-- resume list -->
    <message id="resume_list_add">
        <source>Add resume</source>
        <translation>Add resume</translation>
    </message>
    <message id="resume_list_add_blank">
        <source>Create blank resume</source>
        <translation>Create blank resume</translation>
    </message>
    <message id="resume_list_add_import">
        <source>Import resume file</source>
        <translation>Import resume file</translation>
    </message>
    <message id="resume_list_blank_personal_info">
        <source>Personal Info</source>
        <translation>Personal Info</translation>
    </message>
    <message id="resume_list_blank_experience">
        <source>Experience</source>
        <translation>Experience</translation>
    </message>
    <message id="resume_list_blank_education">
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message id="resume_list_blank_projects">
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message id="resume_list_caption">
        <source>How the AI learns your background during interviews</source>
        <translation>How the AI learns your background during interviews</translation>
    </message>
    <message id="resume_list_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="resume_list_delete_message">
        <source>Are you sure you want to delete this resume?</source>
        <translation>Are you sure you want to delete this resume?</translation>
    </message>
    <message id="resume_list_delete_title">
        <source>Delete resume</source>
        <translation>Delete resume</translation>
    </message>
    <message id="resume_list_empty">
        <source>No resumes available</source>
        <translation>No resumes available</translation>
    </message>
    <message id="resume_list_error">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="resume_list_file_too_large">
        <source>Only PDF or Docx files are supported, and the file size must be less than 8MB</source>
        <translation>Only PDF or Docx files are supported, and the file size must be less than 8MB</translation>
    </message>
    <message id="resume_list_knowledge_row">
        <source>Manage knowledge base</source>
        <translation>Manage knowledge base</translation>
    </message>
    <message id="resume_list_knowledge_row_subtitle">
        <source>Matching keywords and reference answers the AI can draw on during interviews</source>
        <translation>Matching keywords and reference answers the AI can draw on during interviews</translation>
    </message>
    <message id="resume_list_knowledge_section">
        <source>Knowledge base</source>
        <translation>Knowledge base</translation>
    </message>
    <message id="resume_list_more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="resume_list_my_resumes">
        <source>My resumes</source>
        <translation>My resumes</translation>
    </message>
    <message id="resume_list_rename">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="resume_list_untitled">
        <source>Untitled resume</source>
        <translation>Untitled resume</translation>
    </message>
    <message id="resume_list_update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="resume_list_updated_at">
        <source>Updated at %1</source>
        <translation>Updated at %1</translation>
    </message>
    <!-- end of resume list -->
    <!-- jd analysis -->
    <message id="jd_analysis_pick_screenshot">
        <source>Choose a screenshot</source>
        <translation>Choose a screenshot</translation>
    </message>
    <message id="jd_analysis_header_in_progress_detail">
        <source>The report appears here as soon as the analysis finishes.</source>
        <translation>The report appears here as soon as the analysis finishes.</translation>
    </message>
    <message id="jd_analysis_header_queued">
        <source>Waiting to start the analysis</source>
        <translation>Waiting to start the analysis</translation>
    </message>
    <message id="jd_analysis_header_running">
        <source>Analyzing the job description</source>
        <translation>Analyzing the job description</translation>
    </message>
    <message id="jd_analysis_report_unavailable">
        <source>Report unavailable</source>
        <translation>Report unavailable</translation>
    </message>
    <message id="jd_analysis_report_unavailable_detail">
        <source>This analysis has completed, but the backend did not return report content that can be displayed.</source>
        <translation>This analysis has completed, but the backend did not return report content that can be displayed.</translation>
    </message>
    <message id="jd_analysis_section_capability">
        <source>Capability map</source>
        <translation>Capability map</translation>
    </message>
    <message id="jd_analysis_section_cases">
        <source>Preparation cases</source>
        <translation>Preparation cases</translation>
    </message>
    <message id="jd_analysis_section_limits">
        <source>Limits</source>
        <translation>Limits</translation>
    </message>
    <message id="jd_analysis_section_next_step">
        <source>Next step</source>
        <translation>Next step</translation>
    </message>
    <message id="jd_analysis_section_questions">
        <source>Question directions</source>
        <translation>Question directions</translation>
    </message>
    <message id="jd_analysis_section_validation">
        <source>Validation points</source>
        <translation>Validation points</translation>
    </message>
    <message id="jd_analysis_status_abandoned">
        <source>Canceled</source>
        <translation>Canceled</translation>
    </message>
    <message id="jd_analysis_status_failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="jd_analysis_status_queued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="jd_analysis_status_running">
        <source>Analyzing</source>
        <translation>Analyzing</translation>
    </message>
    <message id="jd_analysis_status_succeeded">
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <!-- end of jd analysis -->
    <!-- resume analysis screens -->
    <message id="resume_analysis_view_analyze_again">
        <source>Analyze again</source>
        <translation>Analyze again</translation>
    </message>
    <message id="resume_analysis_view_attempt_failed">
        <source>The latest analysis did not finish</source>
        <translation>The latest analysis did not finish</translation>
    </message>
    <message id="resume_analysis_view_attempt_failed_hint">
        <source>Your previous successful report is still available, or you can analyze again.</source>
        <translation>Your previous successful report is still available, or you can analyze again.</translation>
    </message>
    <message id="resume_analysis_view_bottom_line">
        <source>The interviewer’s first read</source>
        <translation>The interviewer’s first read</translation>
    </message>
    <message id="resume_analysis_view_duration_minutes">
        <source>About %1 min</source>
        <translation>About %1 min</translation>
    </message>
    <message id="resume_analysis_view_duration_seconds">
        <source>About %1 sec</source>
        <translation>About %1 sec</translation>
    </message>
    <message id="resume_analysis_view_elapsed">
        <source>Elapsed</source>
        <translation>Elapsed</translation>
    </message>
    <message id="resume_analysis_view_error_code">
        <source>Error code</source>
        <translation>Error code</translation>
    </message>
    <message id="resume_analysis_view_field_align">
        <source>Straighten this out first</source>
        <translation>Straighten this out first</translation>
    </message>
    <message id="resume_analysis_view_field_answer">
        <source>How to answer</source>
        <translation>How to answer</translation>
    </message>
    <message id="resume_analysis_view_field_benign">
        <source>A reasonable explanation</source>
        <translation>A reasonable explanation</translation>
    </message>
    <message id="resume_analysis_view_field_comes_with">
        <source>What playing this card invites</source>
        <translation>What playing this card invites</translation>
    </message>
    <message id="resume_analysis_view_field_concrete">
        <source>What is concrete</source>
        <translation>What is concrete</translation>
    </message>
    <message id="resume_analysis_view_field_defensible">
        <source>Why it holds up</source>
        <translation>Why it holds up</translation>
    </message>
    <message id="resume_analysis_view_field_detail">
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message id="resume_analysis_view_field_evidence">
        <source>Evidence</source>
        <translation>Evidence</translation>
    </message>
    <message id="resume_analysis_view_field_gap">
        <source>What remains unproven</source>
        <translation>What remains unproven</translation>
    </message>
    <message id="resume_analysis_view_field_play">
        <source>How to play this card</source>
        <translation>How to play this card</translation>
    </message>
    <message id="resume_analysis_view_field_prep">
        <source>Prepare before you walk in</source>
        <translation>Prepare before you walk in</translation>
    </message>
    <message id="resume_analysis_view_field_questions">
        <source>What they may ask directly</source>
        <translation>What they may ask directly</translation>
    </message>
    <message id="resume_analysis_view_field_quote">
        <source>Resume excerpt</source>
        <translation>Resume excerpt</translation>
    </message>
    <message id="resume_analysis_view_field_reaction">
        <source>How they may challenge it</source>
        <translation>How they may challenge it</translation>
    </message>
    <message id="resume_analysis_view_field_uncertainty">
        <source>Uncertainty signals</source>
        <translation>Uncertainty signals</translation>
    </message>
    <message id="resume_analysis_view_field_unproven">
        <source>Still unproven</source>
        <translation>Still unproven</translation>
    </message>
    <message id="resume_analysis_view_field_what_holds">
        <source>What holds up</source>
        <translation>What holds up</translation>
    </message>
    <message id="resume_analysis_view_field_why_probed">
        <source>Why they will probe here</source>
        <translation>Why they will probe here</translation>
    </message>
    <message id="resume_analysis_view_first">
        <source>First</source>
        <translation>First</translation>
    </message>
    <message id="resume_analysis_view_general_failure">
        <source>Analysis could not be started. Try again later.</source>
        <translation>Analysis could not be started. Try again later.</translation>
    </message>
    <message id="resume_analysis_view_history_empty">
        <source>No analysis history yet</source>
        <translation>No analysis history yet</translation>
    </message>
    <message id="resume_analysis_view_history_failed">
        <source>Analysis history could not be loaded</source>
        <translation>Analysis history could not be loaded</translation>
    </message>
    <message id="resume_analysis_view_history_failed_hint">
        <source>Try loading history again to avoid starting a duplicate analysis already in progress.</source>
        <translation>Try loading history again to avoid starting a duplicate analysis already in progress.</translation>
    </message>
    <message id="resume_analysis_view_history_title">
        <source>Analysis history</source>
        <translation>Analysis history</translation>
    </message>
    <message id="resume_analysis_view_interviewer_read">
        <source>Interviewer read</source>
        <translation>Interviewer read</translation>
    </message>
    <message id="resume_analysis_view_interviewer_view">
        <source>Interviewer view</source>
        <translation>Interviewer view</translation>
    </message>
    <message id="resume_analysis_view_invalid_resume">
        <source>This resume cannot be analyzed right now</source>
        <translation>This resume cannot be analyzed right now</translation>
    </message>
    <message id="resume_analysis_view_item">
        <source>Item %1</source>
        <translation>Item %1</translation>
    </message>
    <message id="resume_analysis_view_leave_hint">
        <source>You can leave this page. Analysis will continue in the background.</source>
        <translation>You can leave this page. Analysis will continue in the background.</translation>
    </message>
    <message id="resume_analysis_view_limits">
        <source>What this analysis can and cannot tell</source>
        <translation>What this analysis can and cannot tell</translation>
    </message>
    <message id="resume_analysis_view_live_notice">
        <source>A new report is still being generated. The previous report is shown below.</source>
        <translation>A new report is still being generated. The previous report is shown below.</translation>
    </message>
    <message id="resume_analysis_view_options_failed">
        <source>Analysis options could not be loaded</source>
        <translation>Analysis options could not be loaded</translation>
    </message>
    <message id="resume_analysis_view_polling_interrupted">
        <source>The latest progress is unavailable. Try again.</source>
        <translation>The latest progress is unavailable. Try again.</translation>
    </message>
    <message id="resume_analysis_view_polling_timed_out">
        <source>Analysis is taking longer than expected. Return from the resume list later.</source>
        <translation>Analysis is taking longer than expected. Return from the resume list later.</translation>
    </message>
    <message id="resume_analysis_view_prepare">
        <source>Prepare before the interview</source>
        <translation>Prepare before the interview</translation>
    </message>
    <message id="resume_analysis_view_preparing">
        <source>Preparing analysis options…</source>
        <translation>Preparing analysis options…</translation>
    </message>
    <message id="resume_analysis_view_previous_report">
        <source>View previous report</source>
        <translation>View previous report</translation>
    </message>
    <message id="resume_analysis_view_progress_title">
        <source>Reviewing this resume as an interviewer</source>
        <translation>Reviewing this resume as an interviewer</translation>
    </message>
    <message id="resume_analysis_view_queued">
        <source>Waiting in queue</source>
        <translation>Waiting in queue</translation>
    </message>
    <message id="resume_analysis_view_read_only">
        <source>Analysis only reads this resume and never changes its content</source>
        <translation>Analysis only reads this resume and never changes its content</translation>
    </message>
    <message id="resume_analysis_view_report_failed">
        <source>This report could not be loaded</source>
        <translation>This report could not be loaded</translation>
    </message>
    <message id="resume_analysis_view_report_failed_hint">
        <source>Open this analysis again to try once more.</source>
        <translation>Open this analysis again to try once more.</translation>
    </message>
    <message id="resume_analysis_view_retry_save">
        <source>Retry save</source>
        <translation>Retry save</translation>
    </message>
    <message id="resume_analysis_view_row_closed">
        <source>Closed</source>
        <translation>Closed</translation>
    </message>
    <message id="resume_analysis_view_row_open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="resume_analysis_view_running">
        <source>Analyzing</source>
        <translation>Analyzing</translation>
    </message>
    <message id="resume_analysis_view_saving_resume">
        <source>Saving your latest resume…</source>
        <translation>Saving your latest resume…</translation>
    </message>
    <message id="resume_analysis_view_section_consistency">
        <source>What the resume leaves unclear</source>
        <translation>What the resume leaves unclear</translation>
    </message>
    <message id="resume_analysis_view_section_probe">
        <source>Follow-up rehearsal</source>
        <translation>Follow-up rehearsal</translation>
    </message>
    <message id="resume_analysis_view_section_reality">
        <source>What will get challenged</source>
        <translation>What will get challenged</translation>
    </message>
    <message id="resume_analysis_view_section_strong">
        <source>Cards you can defend</source>
        <translation>Cards you can defend</translation>
    </message>
    <message id="resume_analysis_view_setup_lead">
        <source>See what interviewers are most likely to probe and which experiences truly hold up.</source>
        <translation>See what interviewers are most likely to probe and which experiences truly hold up.</translation>
    </message>
    <message id="resume_analysis_view_stale">
        <source>The resume has changed. This report is still readable but may not cover the latest content.</source>
        <translation>The resume has changed. This report is still readable but may not cover the latest content.</translation>
    </message>
    <message id="resume_analysis_view_start">
        <source>Start analysis</source>
        <translation>Start analysis</translation>
    </message>
    <message id="resume_analysis_view_start_interview">
        <source>Interview with this resume</source>
        <translation>Interview with this resume</translation>
    </message>
    <message id="resume_analysis_view_step_probe">
        <source>Anticipating interview probes</source>
        <translation>Anticipating interview probes</translation>
    </message>
    <message id="resume_analysis_view_step_read">
        <source>Reading resume highlights</source>
        <translation>Reading resume highlights</translation>
    </message>
    <message id="resume_analysis_view_step_write">
        <source>Writing your report</source>
        <translation>Writing your report</translation>
    </message>
    <message id="resume_analysis_view_strongest">
        <source>Strongest signal</source>
        <translation>Strongest signal</translation>
    </message>
    <message id="resume_analysis_view_then">
        <source>Then</source>
        <translation>Then</translation>
    </message>
    <message id="resume_analysis_view_tier_deep">
        <source>Deep analysis</source>
        <translation>Deep analysis</translation>
    </message>
    <message id="resume_analysis_view_tier_deep_hint">
        <source>For structured interview preparation</source>
        <translation>For structured interview preparation</translation>
    </message>
    <message id="resume_analysis_view_tier_heading">
        <source>Choose how to analyze</source>
        <translation>Choose how to analyze</translation>
    </message>
    <message id="resume_analysis_view_tier_precision">
        <source>Precision analysis</source>
        <translation>Precision analysis</translation>
    </message>
    <message id="resume_analysis_view_tier_precision_hint">
        <source>For thorough preparation before an important opportunity</source>
        <translation>For thorough preparation before an important opportunity</translation>
    </message>
    <message id="resume_analysis_view_tier_standard">
        <source>Standard analysis</source>
        <translation>Standard analysis</translation>
    </message>
    <message id="resume_analysis_view_tier_standard_hint">
        <source>For a quick review</source>
        <translation>For a quick review</translation>
    </message>
    <message id="resume_analysis_view_try_again">
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message id="resume_analysis_view_unreadable">
        <source>This report cannot be read right now</source>
        <translation>This report cannot be read right now</translation>
    </message>
    <message id="resume_analysis_view_unsaved_hint">
        <source>Retry saving before analysis so the report includes your latest edits.</source>
        <translation>Retry saving before analysis so the report includes your latest edits.</translation>
    </message>
    <message id="resume_analysis_view_unsaved_title">
        <source>Your latest changes are not saved</source>
        <translation>Your latest changes are not saved</translation>
    </message>
    <message id="resume_analysis_view_update_failed_notice">
        <source>The latest update did not finish. The previous successful report is shown below.</source>
        <translation>The latest update did not finish. The previous successful report is shown below.</translation>
    </message>
    <message id="resume_analysis_view_update_report">
        <source>Update report</source>
        <translation>Update report</translation>
    </message>
    <message id="resume_analysis_view_view_progress">
        <source>View progress</source>
        <translation>View progress</translation>
    </message>
    <!-- end of resume analysis screens -->
    <!-- jd analysis report -->
    <message id="jd_analysis_follow_stopped_failures">
        <source>The progress could not be checked, so automatic updates stopped.</source>
        <translation>The progress could not be checked, so automatic updates stopped.</translation>
    </message>
    <message id="jd_analysis_follow_stopped_timeout">
        <source>The analysis is taking unusually long, so automatic updates stopped.</source>
        <translation>The analysis is taking unusually long, so automatic updates stopped.</translation>
    </message>
    <message id="jd_analysis_good_signal">
        <source>Good signal</source>
        <translation>Good signal</translation>
    </message>
    <message id="jd_analysis_risk_signal">
        <source>Risk signal</source>
        <translation>Risk signal</translation>
    </message>
    <!-- end of jd analysis report -->
    <!-- jd analysis screen -->
    <message id="jd_analysis_screen_creating">
        <source>Creating</source>
        <translation>Creating</translation>
    </message>
    <message id="jd_analysis_screen_field_hint">
        <source>Paste a job description or upload screenshots</source>
        <translation>Paste a job description or upload screenshots</translation>
    </message>
    <message id="jd_analysis_screen_field_label">
        <source>Job description</source>
        <translation>Job description</translation>
    </message>
    <message id="jd_analysis_screen_history">
        <source>History</source>
        <translation>History</translation>
    </message>
    <message id="jd_analysis_screen_history_empty">
        <source>No JD analyses yet</source>
        <translation>No JD analyses yet</translation>
    </message>
    <message id="jd_analysis_screen_history_empty_hint">
        <source>After submitting a job description, results will appear here.</source>
        <translation>After submitting a job description, results will appear here.</translation>
    </message>
    <message id="jd_analysis_screen_image_read_failed">
        <source>This image could not be read. Try another screenshot.</source>
        <translation>This image could not be read. Try another screenshot.</translation>
    </message>
    <message id="jd_analysis_screen_intro">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>Extract role requirements, validation points, and interview preparation focus.</translation>
    </message>
    <message id="jd_analysis_screen_new">
        <source>New analysis</source>
        <translation>New analysis</translation>
    </message>
    <message id="jd_analysis_screen_refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="jd_analysis_screen_remove_image">
        <source>Remove %1</source>
        <translation>Remove %1</translation>
    </message>
    <message id="jd_analysis_screen_start">
        <source>Start analysis</source>
        <translation>Start analysis</translation>
    </message>
    <message id="jd_analysis_screen_tier_label">
        <source>Analysis tier</source>
        <translation>Analysis tier</translation>
    </message>
    <message id="jd_analysis_screen_title">
        <source>JD Analysis</source>
        <translation>JD Analysis</translation>
    </message>
    <message id="jd_analysis_screen_upload">
        <source>Upload screenshot</source>
        <translation>Upload screenshot</translation>
    </message>
    <message id="jd_analysis_screen_uploading">
        <source>Uploading screenshots</source>
        <translation>Uploading screenshots</translation>
    </message>
    <message id="jd_analysis_screen_use_for_interview">
        <source>Use for interview</source>
        <translation>Use for interview</translation>
    </message>
    <!-- end of jd analysis screen -->
    <!-- update bodies -->
    <message id="update_verifying_package">
        <source>Verifying package…</source>
        <translation>Verifying package…</translation>
    </message>
    <message id="update_package_verification_failed">
        <source>Package verification failed, please retry</source>
        <translation>Package verification failed, please retry</translation>
    </message>
    <message id="update_opening_installer">
        <source>Opening installer…</source>
        <translation>Opening installer…</translation>
    </message>
    <message id="update_allow_unknown_apps">
        <source>Allow &quot;install unknown apps&quot; in system settings</source>
        <translation>Allow &quot;install unknown apps&quot; in system settings</translation>
    </message>
    <!-- end of update bodies -->
    <!-- knowledge import -->
    <message id="knowledge_import_action_import">
        <source>Import file</source>
        <translation>Import file</translation>
    </message>
    <message id="knowledge_import_action_cancel">
        <source>Cancel upload</source>
        <translation>Cancel upload</translation>
    </message>
    <message id="knowledge_import_action_submitting">
        <source>Submitting</source>
        <translation>Submitting</translation>
    </message>
    <message id="knowledge_import_failed">
        <source>File import failed. Try again.</source>
        <translation>File import failed. Try again.</translation>
    </message>
    <message id="knowledge_import_choose_pdf">
        <source>Choose a PDF file</source>
        <translation>Choose a PDF file</translation>
    </message>
    <message id="knowledge_import_too_large">
        <source>PDF files must be 8 MB or smaller</source>
        <translation>PDF files must be 8 MB or smaller</translation>
    </message>
    <message id="knowledge_import_started">
        <source>Background extraction started. You can work on something else.</source>
        <translation>Background extraction started. You can work on something else.</translation>
    </message>
    <message id="knowledge_import_nothing_to_save">
        <source>No knowledge candidates to save</source>
        <translation>No knowledge candidates to save</translation>
    </message>
    <message id="knowledge_import_status_queued">
        <source>Queued</source>
        <translation>Queued</translation>
    </message>
    <message id="knowledge_import_status_running">
        <source>Extracting</source>
        <translation>Extracting</translation>
    </message>
    <message id="knowledge_import_status_succeeded">
        <source>Ready to review</source>
        <translation>Ready to review</translation>
    </message>
    <message id="knowledge_import_status_failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="knowledge_import_records">
        <source>records</source>
        <translation>records</translation>
    </message>
    <message id="knowledge_import_recent_title">
        <source>Recent imports</source>
        <translation>Recent imports</translation>
    </message>
    <message id="knowledge_import_review_results">
        <source>Review results</source>
        <translation>Review results</translation>
    </message>
    <message id="knowledge_import_upload_again">
        <source>Upload again</source>
        <translation>Upload again</translation>
    </message>
    <message id="knowledge_import_review_title">
        <source>Review knowledge candidates</source>
        <translation>Review knowledge candidates</translation>
    </message>
    <message id="knowledge_import_review_question">
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message id="knowledge_import_review_source_file">
        <source>Source file</source>
        <translation>Source file</translation>
    </message>
    <message id="knowledge_import_review_extracted">
        <source>%1 candidates extracted</source>
        <translation>%1 candidates extracted</translation>
    </message>
    <message id="knowledge_import_review_kept">
        <source>Showing the first %1 of %2 candidates</source>
        <translation>Showing the first %1 of %2 candidates</translation>
    </message>
    <message id="knowledge_import_review_quality">
        <source>Document quality</source>
        <translation>Document quality</translation>
    </message>
    <message id="knowledge_import_review_quality_clear">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="knowledge_import_review_quality_check">
        <source>Review carefully</source>
        <translation>Review carefully</translation>
    </message>
    <message id="knowledge_import_review_warnings">
        <source>Extraction notes</source>
        <translation>Extraction notes</translation>
    </message>
    <message id="knowledge_import_review_instruction">
        <source>Confirm matching keywords and reference answers before saving them.</source>
        <translation>Confirm matching keywords and reference answers before saving them.</translation>
    </message>
    <message id="knowledge_import_review_selected">
        <source>Selected</source>
        <translation>Selected</translation>
    </message>
    <message id="knowledge_import_review_clear_selection">
        <source>Clear selection</source>
        <translation>Clear selection</translation>
    </message>
    <message id="knowledge_import_review_select_all">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="knowledge_import_review_save">
        <source>Save selected items</source>
        <translation>Save selected items</translation>
    </message>
    <message id="knowledge_import_review_saving">
        <source>Saving</source>
        <translation>Saving</translation>
    </message>
    <message id="knowledge_import_review_row_hint">
        <source>You can edit extracted results before saving</source>
        <translation>You can edit extracted results before saving</translation>
    </message>
    <message id="knowledge_import_review_keywords">
        <source>Matching keywords</source>
        <translation>Matching keywords</translation>
    </message>
    <message id="knowledge_import_review_answer">
        <source>Reference answer</source>
        <translation>Reference answer</translation>
    </message>
    <message id="knowledge_import_review_evidence">
        <source>Source evidence</source>
        <translation>Source evidence</translation>
    </message>
    <message id="knowledge_import_review_fill_in">
        <source>Enter matching keywords and a reference answer</source>
        <translation>Enter matching keywords and a reference answer</translation>
    </message>
    <message id="knowledge_import_review_error">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="knowledge_import_review_saved">
        <source>Knowledge candidates saved</source>
        <translation>Knowledge candidates saved</translation>
    </message>
    <message id="knowledge_import_review_save_failed">
        <source>Failed to save knowledge candidates. Try again.</source>
        <translation>Failed to save knowledge candidates. Try again.</translation>
    </message>
    <!-- end of knowledge import -->
    <!-- knowledge base screens -->
    <message id="knowledge_base_title">
        <source>Knowledge base</source>
        <translation>Knowledge base</translation>
    </message>
    <message id="knowledge_base_add_manually">
        <source>Add manually</source>
        <translation>Add manually</translation>
    </message>
    <message id="knowledge_base_items_heading">
        <source>Knowledge item</source>
        <translation>Knowledge item</translation>
    </message>
    <message id="knowledge_base_empty">
        <source>No knowledge items yet</source>
        <translation>No knowledge items yet</translation>
    </message>
    <message id="knowledge_base_count">
        <source>%1 records</source>
        <translation>%1 records</translation>
    </message>
    <message id="knowledge_base_more">
        <source>More</source>
        <translation>More</translation>
    </message>
    <message id="knowledge_base_delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="knowledge_base_delete_message">
        <source>Are you sure you want to delete this item?</source>
        <translation>Are you sure you want to delete this item?</translation>
    </message>
    <message id="knowledge_base_error">
        <source>An error occurred, please try again later.</source>
        <translation>An error occurred, please try again later.</translation>
    </message>
    <message id="knowledge_base_add_item">
        <source>Add knowledge item</source>
        <translation>Add knowledge item</translation>
    </message>
    <message id="knowledge_base_item_title">
        <source>Knowledge item</source>
        <translation>Knowledge item</translation>
    </message>
    <message id="knowledge_base_item_edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="knowledge_base_item_keywords">
        <source>Matching keywords</source>
        <translation>Matching keywords</translation>
    </message>
    <message id="knowledge_base_item_keywords_hint">
        <source>e.g. recommendation system cold start</source>
        <translation>e.g. recommendation system cold start</translation>
    </message>
    <message id="knowledge_base_item_keywords_guidance">
        <source>Use project names, tech stacks, experience keywords, and follow-up angles; full questions also work.</source>
        <translation>Use project names, tech stacks, experience keywords, and follow-up angles; full questions also work.</translation>
    </message>
    <message id="knowledge_base_item_answer">
        <source>Reference answer</source>
        <translation>Reference answer</translation>
    </message>
    <message id="knowledge_base_item_answer_hint">
        <source>Include key facts, reasoning, examples, and citeable details.</source>
        <translation>Include key facts, reasoning, examples, and citeable details.</translation>
    </message>
    <message id="knowledge_base_item_answer_guidance">
        <source>The AI will use it after a keyword match and apply the current answer style.</source>
        <translation>The AI will use it after a keyword match and apply the current answer style.</translation>
    </message>
    <message id="knowledge_base_item_missing">
        <source>Enter matching keywords and a reference answer</source>
        <translation>Enter matching keywords and a reference answer</translation>
    </message>
    <message id="knowledge_base_item_saved">
        <source>Updated successfully</source>
        <translation>Updated successfully</translation>
    </message>
    <!-- end of knowledge base screens -->
</context>
</TS>

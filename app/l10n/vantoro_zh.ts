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
    <message id="web_page_failed_title">
        <source>This page can&apos;t be opened</source>
        <translation>页面无法打开</translation>
    </message>
    <message id="web_page_failed_offline">
        <source>Can&apos;t reach the site. Check your network connection and try again.</source>
        <translation>无法连接到网站，请检查网络连接后重试。</translation>
    </message>
    <message id="web_page_failed_certificate">
        <source>The site&apos;s security certificate is not valid, so the page was not opened.</source>
        <translation>网站的安全证书无效，页面未打开。</translation>
    </message>
    <message id="web_page_failed_http">
        <source>The site answered with an error (%1). Try again later.</source>
        <translation>网站返回了错误（%1），请稍后重试。</translation>
    </message>
    <message id="web_page_failed_other">
        <source>Something went wrong while loading the page. Try again.</source>
        <translation>页面加载出错，请重试。</translation>
    </message>
    <message id="web_page_opened_externally">
        <source>&quot;%1&quot; opened in your browser</source>
        <translation>「%1」已在系统浏览器中打开</translation>
    </message>
    <message id="web_page_not_opened_externally">
        <source>&quot;%1&quot; could not be opened in your browser</source>
        <translation>无法在系统浏览器中打开「%1」</translation>
    </message>
    <message id="web_page_browser_retry_hint">
        <source>If your browser did not open, try again with the button below.</source>
        <translation>如果浏览器没有自动打开，请点击下方按钮重试。</translation>
    </message>
    <message id="web_page_browser_failed_hint">
        <source>Try again with the button below.</source>
        <translation>请点击下方按钮重试。</translation>
    </message>
    <message id="web_page_open_in_browser">
        <source>Open in browser</source>
        <translation>在浏览器中打开</translation>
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
    <message id="setting_title">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="setting_section_app">
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message id="setting_language">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="setting_font_size">
        <source>Font size</source>
        <translation>字体</translation>
    </message>
    <message id="setting_section_about">
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message id="setting_terms">
        <source>Terms of use</source>
        <translation>使用条款</translation>
    </message>
    <message id="setting_privacy">
        <source>Privacy policy</source>
        <translation>隐私政策</translation>
    </message>
    <message id="setting_check_update">
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message id="setting_section_others">
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message id="setting_contact_us">
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message id="setting_delete_account">
        <source>Delete account</source>
        <translation>注销账号</translation>
    </message>
    <message id="setting_logout">
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message id="setting_logout_confirm_title">
        <source>Logout confirmation</source>
        <translation>退出登录</translation>
    </message>
    <message id="setting_logout_confirm_message">
        <source>Are you sure you want to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message id="setting_update_latest">
        <source>Already latest version</source>
        <translation>已经是最新版本了</translation>
    </message>
    <message id="setting_update_failed">
        <source>Failed to check update</source>
        <translation>检查更新失败</translation>
    </message>
    <message id="setting_contact_failed">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="setting_language_save_failed">
        <source>The language could not be saved. Please try again.</source>
        <translation>语言保存失败，请重试。</translation>
    </message>
    <message id="font_size_save_failed">
        <source>The font size could not be saved. Please try again.</source>
        <translation>字体大小保存失败，请重试。</translation>
    </message>
    <message id="setting_copied">
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message id="setting_logout_failed">
        <source>Error while logging out</source>
        <translation>退出登录失败</translation>
    </message>
    <message id="font_size_confirm">
        <source>Confirm</source>
        <translation>完成</translation>
    </message>
    <message id="font_size_scale">
        <source>Scale</source>
        <translation>缩放比例</translation>
    </message>
    <message id="font_size_preview_first">
        <source>You can adjust the font size by dragging the slider below.</source>
        <translation>你可以通过拖动下面的滑块设置字号大小。</translation>
    </message>
    <message id="font_size_preview_second">
        <source>After setting, it will change the global font size of the system. If you encounter any problems during use, please feel free to contact us.</source>
        <translation>设置后，会改变系统全局的字号大小。如果在使用过程中遇到问题，可以反馈给我们。</translation>
    </message>
    <message id="home_nav_home">
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message id="home_nav_materials">
        <source>Materials</source>
        <translation>资料</translation>
    </message>
    <message id="home_nav_profile">
        <source>Profile</source>
        <translation>我</translation>
    </message>
    <message id="home_sidebar_section_primary">
        <source>Features</source>
        <translation>主要功能</translation>
    </message>
    <message id="home_sidebar_section_library">
        <source>Library</source>
        <translation>学习资料</translation>
    </message>
    <message id="home_nav_interview">
        <source>Interview Copilot</source>
        <translation>面试辅助</translation>
    </message>
    <message id="home_nav_written_test">
        <source>Assessment Copilot</source>
        <translation>笔试辅助</translation>
    </message>
    <message id="home_nav_jd_analysis">
        <source>JD Analysis</source>
        <translation>JD 分析</translation>
    </message>
    <message id="home_nav_interview_questions">
        <source>Interview Question Bank</source>
        <translation>面经题库</translation>
    </message>
    <message id="home_nav_settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="home_nav_help">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="home_product_name">
        <source>Orvessa</source>
        <translation>Vantoro</translation>
    </message>
    <message id="home_logout">
        <source>Logout</source>
        <translation>退出登录</translation>
    </message>
    <message id="home_logout_confirm_title">
        <source>Logout confirmation</source>
        <translation>退出登录</translation>
    </message>
    <message id="home_logout_confirm_message">
        <source>Are you sure you want to log out?</source>
        <translation>确定要退出登录吗？</translation>
    </message>
    <message id="home_open_page_failed">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="home_greeting">
        <source>Hello,</source>
        <translation>你好，</translation>
    </message>
    <message id="home_tagline">
        <source>Real-time help for every interview you take.</source>
        <translation>实时辅助你的每一场面试。</translation>
    </message>
    <message id="home_start_interview">
        <source>Start Interview</source>
        <translation>开始面试</translation>
    </message>
    <message id="home_more_tools">
        <source>More tools</source>
        <translation>更多工具</translation>
    </message>
    <message id="home_tool_jd_analysis_subtitle">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>提取岗位要求、验证点和面试准备重点。</translation>
    </message>
    <message id="home_tool_written_test_subtitle">
        <source>Real-time analysis of various questions, improve problem-solving efficiency</source>
        <translation>实时解析各类题目，提升解题效率</translation>
    </message>
    <message id="home_tool_question_bank_subtitle">
        <source>Browse real interview questions by company, role, and topic</source>
        <translation>按公司、岗位和知识点看真实面试题解析</translation>
    </message>
    <message id="home_download_title">
        <source>Desktop App</source>
        <translation>电脑客户端</translation>
    </message>
    <message id="home_download_message">
        <source>Download the client to use advanced mode</source>
        <translation>下载客户端以使用高级模式</translation>
    </message>
    <message id="home_rating_title">
        <source>How's your experience?</source>
        <translation>您的体验如何？</translation>
    </message>
    <message id="home_rating_message">
        <source>Your rating is important to us. It helps us improve our product and provide better service.</source>
        <translation>您的评价对我们非常重要，它能帮助我们改进产品，为您提供更好的服务。</translation>
    </message>
    <message id="home_rating_poor">
        <source>Poor</source>
        <translation>差</translation>
    </message>
    <message id="home_rating_average">
        <source>Average</source>
        <translation>一般</translation>
    </message>
    <message id="home_rating_good">
        <source>Good</source>
        <translation>好</translation>
    </message>
    <message id="home_feedback_title">
        <source>Tell us more</source>
        <translation>告诉我们更多</translation>
    </message>
    <message id="home_feedback_message">
        <source>Please tell us your suggestions, we will work hard to improve.</source>
        <translation>请告诉我们您的建议，我们将努力改进。</translation>
    </message>
    <message id="home_feedback_hint">
        <source>Enter your feedback...</source>
        <translation>在此输入您的反馈...</translation>
    </message>
    <message id="home_feedback_send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="home_feedback_thanks">
        <source>Thank you for your feedback!</source>
        <translation>感谢您的反馈！</translation>
    </message>
    <message id="brand_product_name">
        <source>Orvessa</source>
        <translation>Vantoro</translation>
    </message>
    <message id="auth_login_title">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="auth_welcome">
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message id="auth_login_to_product">
        <source>Log in to Orvessa</source>
        <translation>登录Vantoro</translation>
    </message>
    <message id="auth_phone_label">
        <source>Phone</source>
        <translation>手机号</translation>
    </message>
    <message id="auth_phone_hint">
        <source>Please enter your phone number</source>
        <translation>请输入手机号</translation>
    </message>
    <message id="auth_phone_invalid">
        <source>Please enter a valid phone number</source>
        <translation>请输入正确的手机号</translation>
    </message>
    <message id="auth_get_code">
        <source>Get code</source>
        <translation>获取验证码</translation>
    </message>
    <message id="auth_change_phone">
        <source>Change phone</source>
        <translation>修改手机号</translation>
    </message>
    <message id="auth_code_label">
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message id="auth_code_hint">
        <source>Please enter the verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message id="auth_code_sent_to">
        <source>Code has been sent to</source>
        <translation>短信已发送至</translation>
    </message>
    <message id="auth_resend">
        <source>Resend</source>
        <translation>重新发送</translation>
    </message>
    <message id="auth_resend_in_seconds">
        <source>Resend code in %1 seconds</source>
        <translation>%1秒后重新发送</translation>
    </message>
    <message id="auth_login_button">
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message id="auth_send_code_failed">
        <source>Failed to send verification code</source>
        <translation>发送短信验证码失败</translation>
    </message>
    <message id="auth_login_failed">
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message id="landing_headline">
        <source>Your AI interview copilot — from résumé to landing the </source>
        <translation>AI 面试助手，从简历到面试通关，助你拿下心仪 </translation>
    </message>
    <message id="landing_subtitle">
        <source>Real-time interview help · resume tools · with you every step</source>
        <translation>实时面试辅助 · 简历优化 · 全程陪练你拿下理想职位</translation>
    </message>
    <message id="landing_start">
        <source>Start</source>
        <translation>开始使用</translation>
    </message>
    <message id="landing_platforms_title">
        <source>Works with common remote-interview platforms</source>
        <translation>支持常见远程面试平台</translation>
    </message>
    <message id="landing_platforms_text">
        <source>By capturing system audio to read the interview, it works with virtually any meeting or remote-interview platform.</source>
        <translation>通过捕捉音频识别面试内容，理论上支持所有会议 / 远程面试平台。</translation>
    </message>
    <message id="landing_features_title">
        <source>Core Features</source>
        <translation>核心功能</translation>
    </message>
    <message id="landing_feature_copilot_title">
        <source>AI Interview Copilot</source>
        <translation>AI面试辅助</translation>
    </message>
    <message id="landing_feature_copilot_description">
        <source>Real-time insights, tailored advice, instant feedback</source>
        <translation>获取实时反馈，轻松应对各类面试</translation>
    </message>
    <message id="landing_feature_resume_title">
        <source>Resume Builder</source>
        <translation>简历优化</translation>
    </message>
    <message id="landing_feature_resume_description">
        <source>Create and manage multiple resumes, support PDF/DOCX import</source>
        <translation>创建和管理多份简历，支持PDF/DOCX导入</translation>
    </message>
    <message id="landing_voices_title">
        <source>What our users say</source>
        <translation>用过的人怎么说</translation>
    </message>
    <message id="landing_voice_mobile_role">
        <source>Mobile App Developer - Apple</source>
        <translation>移动应用开发-小米</translation>
    </message>
    <message id="landing_voice_mobile_pay">
        <source>24K/mo</source>
        <translation>24K</translation>
    </message>
    <message id="landing_voice_mobile_quote">
        <source>Couldn't be bothered hooking up a laptop for the video round—just propped my phone in auto mode, glanced at the keywords and picked it right up. Smooth the whole way through.</source>
        <translation>视频面懒得连电脑，手机开自动模式往旁边一摆，问到的点瞄一眼关键词就接上了，整场下来挺稳。</translation>
    </message>
    <message id="landing_voice_backend_role">
        <source>Backend Engineer - TikTok</source>
        <translation>后端开发-字节跳动</translation>
    </message>
    <message id="landing_voice_backend_pay">
        <source>35K/mo</source>
        <translation>35K</translation>
    </message>
    <message id="landing_voice_backend_quote">
        <source>The system-design rounds really grilled me. It doesn't answer for you—it just flags which trade-offs are easy to miss, and you carry the thread yourself. The direction was always on point.</source>
        <translation>系统设计那几轮被追得挺狠，它不替我答，就提醒我哪些取舍点容易漏，方向自己接着说，大方向一直对。</translation>
    </message>
    <message id="landing_voice_pm_role">
        <source>Product Manager - Amazon</source>
        <translation>产品经理-腾讯</translation>
    </message>
    <message id="landing_voice_pm_pay">
        <source>20K/mo</source>
        <translation>20K</translation>
    </message>
    <message id="landing_voice_pm_quote">
        <source>I was unsure going into the PM loop. When they dug into methodology and how I'd break down requirements, it slipped me a thread in real time and I framed it around projects I'd actually shipped. Once it flowed, I felt steady.</source>
        <translation>面产品这套本来心里没底，问到方法论、需求怎么拆，它实时递个思路，我拿以前做过的项目往里套着讲，聊开了反而稳。</translation>
    </message>
    <message id="landing_verified_user">
        <source>Verified user · offer confirmed</source>
        <translation>真实用户 · offer 已核实</translation>
    </message>
    <message id="landing_figure_offers">
        <source>Offers</source>
        <translation>用户顺利入职</translation>
    </message>
    <message id="landing_figure_satisfaction">
        <source>Satisfaction rate</source>
        <translation>用户满意率</translation>
    </message>
    <message id="landing_figure_languages">
        <source>Languages</source>
        <translation>支持语言</translation>
    </message>
    <message id="copilot_feature_title">
        <source>Interview Copilot</source>
        <translation>面试辅助</translation>
    </message>
    <message id="copilot_badge_auto_mode">
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message id="copilot_badge_advanced_mode">
        <source>Advanced Mode</source>
        <translation>高级模式</translation>
    </message>
    <message id="copilot_feature_description">
        <source>Real-time insights, tailored advice, instant feedback</source>
        <translation>获取实时反馈，轻松应对各类面试</translation>
    </message>
    <message id="copilot_page_title">
        <source>Copilot</source>
        <translation>辅助</translation>
    </message>
    <message id="copilot_mode_forward_phone">
        <source>Started from the desktop app: choose this on your computer, and it forwards its system sound and microphone to this phone.</source>
        <translation>需在电脑端开启：在电脑上选择此项，电脑会把系统声音和麦克风转发到这台手机。</translation>
    </message>
    <message id="copilot_mode_run_here_phone">
        <source>Interview on this phone: connect to the relay of the desktop app to hear the computer&apos;s system sound and microphone.</source>
        <translation>在这台手机上进行面试：连接电脑端的转发，收听电脑的系统声音和麦克风。</translation>
    </message>
    <message id="copilot_mode_forward_drops_jd">
        <source>Transfer to phone will not carry this JD</source>
        <translation>转发到手机不会带入 JD</translation>
    </message>
    <message id="copilot_unavailable_title">
        <source>This feature is unavailable</source>
        <translation>此功能暂不可用</translation>
    </message>
    <message id="copilot_unavailable_message">
        <source>This feature is not supported on the current platform or app build. Return to Home to continue.</source>
        <translation>当前平台或版本暂不支持这项功能，请返回首页。</translation>
    </message>
    <message id="written_test_relay_error_screen_permission">
        <source>Allow Screen Recording for Vantoro on the computer, then restart the desktop relay and try again.</source>
        <translation>请在电脑系统设置中允许Vantoro录制屏幕，然后重启电脑端转发并重试。</translation>
    </message>
    <message id="written_test_relay_error_screenshot_empty">
        <source>The computer did not produce a screenshot. Make sure a display is available, then try again.</source>
        <translation>电脑端未生成截图，请确认当前有可用显示器后重试。</translation>
    </message>
    <message id="written_test_relay_error_no_display">
        <source>The computer cannot find an active display to capture. Connect or wake a display, then try again.</source>
        <translation>电脑端未检测到可截图的显示器，请连接或唤醒显示器后重试。</translation>
    </message>
    <message id="written_test_relay_error_capture_failed">
        <source>The computer could not capture or prepare the screenshot. Restart the desktop relay and try again.</source>
        <translation>电脑端无法截取或处理截图，请重启电脑端转发后重试。</translation>
    </message>
    <message id="written_test_relay_error_screenshot_timeout">
        <source>The computer timed out while capturing the screen. Try again; if it continues, restart the desktop relay.</source>
        <translation>电脑端截图超时，请重试；若持续发生，请重启电脑端转发。</translation>
    </message>
    <message id="written_test_relay_error_busy">
        <source>The computer is already capturing a screenshot. Wait a moment and try again.</source>
        <translation>电脑端正在处理上一张截图，请稍等片刻后重试。</translation>
    </message>
    <message id="written_test_relay_error_disconnected">
        <source>The connection to the computer was interrupted. Reconnect and try again.</source>
        <translation>与电脑的连接已中断，请重新连接后重试。</translation>
    </message>
    <message id="written_test_relay_error_pairing_expired">
        <source>This pairing address has expired. Copy a new pairing address from the computer.</source>
        <translation>配对地址已过期，请从电脑端复制新的配对地址。</translation>
    </message>
    <message id="written_test_relay_error_authentication_failed">
        <source>Pairing verification failed. Copy the latest pairing address from the computer and try again.</source>
        <translation>配对验证失败，请从电脑端复制最新配对地址后重试。</translation>
    </message>
    <message id="written_test_relay_error_already_connected">
        <source>Another phone is already connected. Disconnect it on the computer, then try again.</source>
        <translation>已有其他手机连接，请先在电脑端断开该设备后重试。</translation>
    </message>
    <message id="written_test_relay_error_fallback">
        <source>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</source>
        <translation>请确认手机和电脑在同一可信局域网、电脑端转发已启动，并在系统防火墙提示中允许Vantoro访问；访客网络或 VPN 隔离可能导致连接失败。</translation>
    </message>
    <message id="written_test_session_mode_algorithm">
        <source>Algorithm</source>
        <translation>算法模式</translation>
    </message>
    <message id="written_test_session_mode_general">
        <source>General</source>
        <translation>通用模式</translation>
    </message>
    <message id="written_test_session_connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="written_test_session_not_connected">
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message id="written_test_session_error_title">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="written_test_session_network_error">
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message id="written_test_session_connection_interrupted">
        <source>The connection to the computer was interrupted. Reconnect and try again.</source>
        <translation>与电脑的连接已中断，请重新连接后重试。</translation>
    </message>
    <message id="written_test_session_screenshot_timeout">
        <source>No screenshot was received. Make sure the desktop relay is running and screen recording is allowed.</source>
        <translation>未收到电脑截图，请确认电脑端转发已启动并允许屏幕录制。</translation>
    </message>
    <message id="written_test_session_image_failed">
        <source>Failed to load</source>
        <translation>加载失败</translation>
    </message>
    <message id="written_test_session_copied">
        <source>Copied to clipboard</source>
        <translation>复制成功</translation>
    </message>
    <message id="written_test_session_empty_hint">
        <source>Swipe left and right to switch questions</source>
        <translation>左右滑动以切换题目</translation>
    </message>
    <message id="written_test_session_question">
        <source>Question</source>
        <translation>题目</translation>
    </message>
    <message id="written_test_session_answer">
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message id="written_test_session_long_press">
        <source>Long press to copy</source>
        <translation>长按复制</translation>
    </message>
    <message id="written_test_session_generating">
        <source>Generating answer...</source>
        <translation>正在生成答案...</translation>
    </message>
    <message id="written_test_session_waiting_screenshot">
        <source>Waiting for a screenshot from the computer…</source>
        <translation>正在等待电脑截图…</translation>
    </message>
    <message id="written_test_session_screenshot">
        <source>Screenshot</source>
        <translation>截图识别</translation>
    </message>
    <message id="written_test_session_settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="written_test_session_connect">
        <source>Connect</source>
        <translation>连接电脑</translation>
    </message>
    <message id="written_test_session_disconnect">
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message id="written_test_session_copy">
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message id="written_test_session_select_text">
        <source>Select text</source>
        <translation>选取文字</translation>
    </message>
    <message id="written_test_session_select_markdown">
        <source>Select markdown</source>
        <translation>选取Markdown</translation>
    </message>
    <message id="written_test_session_copy_all">
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message id="written_test_session_confirm">
        <source>Confirm</source>
        <translation>完成</translation>
    </message>
    <message id="written_test_session_select_mode">
        <source>Select Assessment Mode</source>
        <translation>选择笔试模式</translation>
    </message>
    <message id="written_test_session_language">
        <source>Programming Language</source>
        <translation>编程语言</translation>
    </message>
    <message id="written_test_session_instruction">
        <source>Instruction Title</source>
        <translation>题目指令</translation>
    </message>
    <message id="written_test_session_view">
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message id="written_test_session_no_instruction">
        <source>No instruction set, please click &quot;View&quot; button to add instructions</source>
        <translation>未设置指令，请点击&quot;查看&quot;按钮添加指令</translation>
    </message>
    <message id="written_test_session_current_instruction">
        <source>Current instruction: </source>
        <translation>当前启用指令: </translation>
    </message>
    <message id="written_test_session_cropping_on">
        <source>Cropping Enabled</source>
        <translation>裁剪已开启</translation>
    </message>
    <message id="written_test_session_cropping_off">
        <source>Cropping Disabled</source>
        <translation>裁剪已关闭</translation>
    </message>
    <message id="written_test_session_exit_title">
        <source>Confirm Exit</source>
        <translation>确认退出</translation>
    </message>
    <message id="written_test_session_exit_message">
        <source>Are you sure you want to disconnect and exit?</source>
        <translation>当前连接还在继续，确定断开连接并退出吗？</translation>
    </message>
    <message id="written_test_session_exit">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="written_test_settings_title">
        <source>Assessment Settings</source>
        <translation>笔试</translation>
    </message>
    <message id="written_test_start">
        <source>Start Assessment Copilot</source>
        <translation>开始笔试</translation>
    </message>
    <message id="written_test_mode_general">
        <source>General</source>
        <translation>通用模式</translation>
    </message>
    <message id="written_test_mode_algorithm">
        <source>Algorithm</source>
        <translation>算法模式</translation>
    </message>
    <message id="written_test_algorithm_note">
        <source>Algorithm mode takes 1-3 minutes to solve the problem, please be patient. </source>
        <translation>算法模式解题需要一到三分钟，请耐心等待。</translation>
    </message>
    <message id="written_test_instruction_title">
        <source>Instruction Title</source>
        <translation>题目指令</translation>
    </message>
    <message id="written_test_instruction_help">
        <source>Add instructions to the description, for example: "Please give a detailed solution to the problem" or "Use Python to give the answer"</source>
        <translation>在描述中添加对AI的指令，例如：“请根据题目要求，给出详细的解题步骤”、“用Python给出答案”</translation>
    </message>
    <message id="written_test_instruction_view">
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message id="written_test_instruction_none">
        <source>No instruction set, please click "View" button to add instructions</source>
        <translation>未设置指令，请点击"查看"按钮添加指令</translation>
    </message>
    <message id="written_test_instruction_current">
        <source>Current instruction: </source>
        <translation>当前启用指令: </translation>
    </message>
    <message id="written_test_language_title">
        <source>Programming Language</source>
        <translation>编程语言</translation>
    </message>
    <message id="written_test_language_hint">
        <source>More languages support are in development</source>
        <translation>选择算法模式使用的编程语言，更多语言支持正在开发中~</translation>
    </message>
    <message id="written_test_pairing_title">
        <source>Computer Pairing Address</source>
        <translation>电脑配对地址</translation>
    </message>
    <message id="written_test_pairing_help">
        <source>On the computer, open Written Test Screenshot Relay and start the service, then scan its pairing QR code. If scanning is unavailable, paste the full pairing address instead. The computer captures the screen; this device receives, crops, and displays the answer.</source>
        <translation>在电脑端打开“笔试截图转发”并启动服务，然后扫描配对二维码；无法扫码时，再粘贴完整配对地址。电脑负责截图；本设备负责接收、裁剪并显示答案。</translation>
    </message>
    <message id="written_test_pairing_hint">
        <source>Scan the pairing QR code shown on the computer; paste the full address only if scanning is unavailable</source>
        <translation>扫描电脑端显示的配对二维码；无法扫码时再粘贴完整地址</translation>
    </message>
    <message id="written_test_pairing_recognized">
        <source>Recognized. Returning…</source>
        <translation>已识别，正在返回…</translation>
    </message>
    <message id="written_test_pairing_connecting">
        <source>Connecting to computer…</source>
        <translation>正在连接电脑…</translation>
    </message>
    <message id="written_test_pairing_connected">
        <source>Connected · </source>
        <translation>已连接 · </translation>
    </message>
    <message id="written_test_scan_to_connect">
        <source>Scan to connect</source>
        <translation>扫码连接电脑</translation>
    </message>
    <message id="written_test_change_computer">
        <source>Change computer</source>
        <translation>更换电脑</translation>
    </message>
    <message id="written_test_change_computer_message">
        <source>Changing computers will disconnect the current connection. You will need to scan again or paste a pairing address.</source>
        <translation>更换电脑会断开当前连接，需要重新扫码或粘贴配对地址。</translation>
    </message>
    <message id="written_test_paste_pairing">
        <source>Can't scan? Paste pairing address</source>
        <translation>无法扫码？粘贴配对地址</translation>
    </message>
    <message id="written_test_retry_pairing">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="written_test_network_error">
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message id="written_test_tips_title">
        <source>Tips: </source>
        <translation>温馨提示：</translation>
    </message>
    <message id="written_test_tip_network">
        <source>1. Keep both devices on the same trusted local network</source>
        <translation>1. 请让两台设备保持在同一个可信局域网内</translation>
    </message>
    <message id="written_test_tip_fresh_address">
        <source>2. Use a fresh address each time the desktop relay starts</source>
        <translation>2. 电脑端每次重启转发后，请使用新的配对地址</translation>
    </message>
    <message id="written_test_instruction_list_title">
        <source>Instruction List</source>
        <translation>指令列表</translation>
    </message>
    <message id="written_test_instruction_list_empty">
        <source>No instruction available, please click the button to create</source>
        <translation>暂无指令，请点击"添加指令"按钮创建</translation>
    </message>
    <message id="written_test_instruction_add_title">
        <source>Add Instruction</source>
        <translation>添加指令</translation>
    </message>
    <message id="written_test_instruction_edit_title">
        <source>Edit Instruction</source>
        <translation>编辑指令</translation>
    </message>
    <message id="written_test_instruction_name">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="written_test_instruction_description">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="written_test_instruction_add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="written_test_instruction_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="written_test_instruction_save_failed">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="written_test_instruction_delete_title">
        <source>Delete Instruction</source>
        <translation>删除指令</translation>
    </message>
    <message id="written_test_instruction_delete_message">
        <source>Are you sure you want to delete this instruction?</source>
        <translation>确定要删除此指令吗？</translation>
    </message>
    <message id="written_test_instruction_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="interview_settings_resume_loading">
        <source>Loading the selected resume…</source>
        <translation>正在载入所选简历…</translation>
    </message>
    <message id="interview_settings_resume_failed_title">
        <source>Couldn’t load the selected resume</source>
        <translation>无法载入所选简历</translation>
    </message>
    <message id="interview_settings_resume_failed_body">
        <source>Try again so the interview doesn’t start with a different resume.</source>
        <translation>请重试，避免误用其他简历开始面试。</translation>
    </message>
    <message id="interview_settings_terms_count">
        <source>%1 configured</source>
        <translation>已设置 %1 个</translation>
    </message>
    <message id="interview_settings_resume_help">
        <source>Real-time voice interaction, intelligent response analysis, professional advice for different positions</source>
        <translation>实时语音交互，智能分析回答，针对不同岗位提供专业建议</translation>
    </message>
    <message id="interview_settings_load_failed">
        <source>Failed to load</source>
        <translation>加载失败</translation>
    </message>
    <message id="interview_settings_retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="interview_settings_no_resumes">
        <source>No resumes available</source>
        <translation>没有可用的简历</translation>
    </message>
    <message id="interview_settings_upload_resume">
        <source>Upload resume</source>
        <translation>导入简历</translation>
    </message>
    <message id="interview_settings_select">
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message id="interview_settings_manage">
        <source>Manage</source>
        <translation>管理</translation>
    </message>
    <message id="interview_settings_terms_loading">
        <source>Loading professional terms</source>
        <translation>正在加载专业词</translation>
    </message>
    <message id="interview_settings_terms_failed">
        <source>Failed to load professional terms</source>
        <translation>专业词加载失败</translation>
    </message>
    <message id="interview_settings_terms_none">
        <source>No professional terms yet</source>
        <translation>还没有专业词</translation>
    </message>
    <message id="interview_settings_terms_help">
        <source>Prioritize company names, project names, and technical terms</source>
        <translation>优先识别公司名、项目名和技术栈</translation>
    </message>
    <message id="interview_settings_terms_title">
        <source>Professional terms</source>
        <translation>专业词识别</translation>
    </message>
    <message id="interview_settings_no_jd">
        <source>No JD attached</source>
        <translation>不附带 JD</translation>
    </message>
    <message id="interview_settings_jd_title">
        <source>Interview JD</source>
        <translation>面试 JD</translation>
    </message>
    <message id="interview_settings_prompt_title">
        <source>Answer prompt</source>
        <translation>回答提示词</translation>
    </message>
    <message id="interview_settings_prompt_default">
        <source>Default answer style</source>
        <translation>默认回答方式</translation>
    </message>
    <message id="interview_settings_region_title">
        <source>Processing region</source>
        <translation>处理区域</translation>
    </message>
    <message id="interview_settings_network_error_title">
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message id="interview_settings_network_error_hint">
        <source>Make sure the phone and computer are on the same trusted local network, the desktop relay is running, and Vantoro is allowed through the system firewall. Guest networks or VPN isolation can block the connection.</source>
        <translation>请确认手机和电脑在同一可信局域网、电脑端转发已启动，并在系统防火墙提示中允许Vantoro访问；访客网络或 VPN 隔离可能导致连接失败。</translation>
    </message>
    <message id="interview_settings_error_generic">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="interview_settings_error_title">
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message id="interview_settings_translation_conflict">
        <source>When translation is enabled, Chinese (Information Technology) cannot be used as the source or target language</source>
        <translation>在启用翻译时，中文(信息技术)不能作为源语言或目标语言</translation>
    </message>
    <message id="interview_settings_microphone_permission">
        <source>You need to grant microphone permission to record audio messages.</source>
        <translation>录制语音消息需要麦克风权限。请允许访问麦克风。</translation>
    </message>
    <message id="interview_settings_jd_help">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>提取岗位要求、验证点和面试准备重点。</translation>
    </message>
    <message id="interview_settings_translation_help">
        <source>Select the language you want to translate to.</source>
        <translation>选择想翻译到的语言。</translation>
    </message>
    <message id="interview_settings_region_unavailable">
        <source>The selected region is unavailable. Choose another region.</source>
        <translation>所选区域暂不可用，请重新选择</translation>
    </message>
    <message id="interview_settings_title">
        <source>Interview Settings</source>
        <translation>面试设置</translation>
    </message>
    <message id="interview_settings_language_title">
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message id="interview_settings_language_help">
        <source>Select the language used in the interview</source>
        <translation>选择面试过程中使用的语言</translation>
    </message>
    <message id="interview_settings_kb_title">
        <source>Knowledge base</source>
        <translation>启用知识库</translation>
    </message>
    <message id="interview_settings_kb_caption">
        <source>Use knowledge base items for better performance</source>
        <translation>使用您的个人资料辅助面试</translation>
    </message>
    <message id="interview_settings_kb_help">
        <source>You can start/stop the use of knowledge base during the session</source>
        <translation>可以在面试过程中使用或者停止使用</translation>
    </message>
    <message id="interview_settings_kb_manage">
        <source>Manage knowledge base</source>
        <translation>管理知识库</translation>
    </message>
    <message id="interview_settings_prompt_help">
        <source>Add priorities, tone, or boundaries for answers in this interview</source>
        <translation>补充本场回答需要遵循的重点、语气或边界</translation>
    </message>
    <message id="interview_settings_translation_title">
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message id="interview_settings_break_title">
        <source>Sentence break settings</source>
        <translation>断句设置</translation>
    </message>
    <message id="interview_settings_break_help">
        <source>How long to consider the current sentence ended</source>
        <translation>静音多长时间后认为当前语句已结束</translation>
    </message>
    <message id="interview_settings_break_range">
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message id="interview_settings_region_help">
        <source>Choose where audio and answers are processed for this interview</source>
        <translation>选择本场面试的音频与回答处理区域</translation>
    </message>
    <message id="interview_settings_runtime">
        <source>Runtime environment</source>
        <translation>运行环境</translation>
    </message>
    <message id="interview_settings_resume_title">
        <source>Personal Info</source>
        <translation>个人信息</translation>
    </message>
    <message id="interview_settings_clear">
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message id="interview_settings_start">
        <source>Start Interview Copilot</source>
        <translation>开始面试</translation>
    </message>
    <message id="interview_settings_got_it">
        <source>Got it</source>
        <translation>了解</translation>
    </message>
    <message id="interview_settings_basic">
        <source>Basic Settings</source>
        <translation>基本设置</translation>
    </message>
    <message id="interview_settings_advanced">
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message id="interview_settings_pairing_invalid">
        <source>This pairing address cannot be used. Copy the latest one from the computer.</source>
        <translation>无法使用此配对地址，请从电脑端复制最新配对地址。</translation>
    </message>
    <message id="interview_settings_microphone_title">
        <source>Microphone permission</source>
        <translation>麦克风权限</translation>
    </message>
    <message id="interview_translation_disabled">
        <source>Disabled</source>
        <translation>未启用</translation>
    </message>
    <message id="interview_resume_dialog_title">
        <source>Select Resume</source>
        <translation>选择简历</translation>
    </message>
    <message id="interview_resume_dialog_updated_at">
        <source>Updated at</source>
        <translation>更新于</translation>
    </message>
    <message id="interview_permission_settings_title">
        <source>Require permission</source>
        <translation>请求权限</translation>
    </message>
    <message id="interview_permission_settings_unavailable">
        <source>This system has no microphone permission settings to open.</source>
        <translation>这台设备没有可以打开的麦克风权限设置。</translation>
    </message>
    <message id="interview_settings_set">
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message id="interview_settings_relay_title">
        <source>Advanced Mode Connection</source>
        <translation>高级模式连接</translation>
    </message>
    <message id="interview_settings_relay_help">
        <source>Connect to the desktop app for better performance</source>
        <translation>连接到电脑端的面试助手，效果更好</translation>
    </message>
    <message id="interview_settings_relay_scan_hint">
        <source>Scan the interview pairing QR code on the computer, or paste its address</source>
        <translation>扫描电脑端的面试配对二维码，或粘贴配对地址</translation>
    </message>
    <message id="interview_settings_relay_paste">
        <source>Paste address</source>
        <translation>粘贴配对地址</translation>
    </message>
    <message id="interview_settings_relay_scan">
        <source>Scan to connect</source>
        <translation>扫码连接电脑</translation>
    </message>
    <message id="interview_settings_relay_paired">
        <source>Paired with the computer</source>
        <translation>已与电脑配对</translation>
    </message>
    <message id="interview_settings_tips_title">
        <source>Tips: </source>
        <translation>温馨提示：</translation>
    </message>
    <message id="interview_settings_tip_network">
        <source>1. Ensure phone and computer are in the same network</source>
        <translation>1. 确保手机和电脑在同一网络下</translation>
    </message>
    <message id="interview_settings_tip_desktop">
        <source>2. Start the desktop app before connecting</source>
        <translation>2. 在电脑上启动面试助手后再连接</translation>
    </message>
    <message id="image_crop_title">
        <source>Crop image</source>
        <translation>裁剪图片</translation>
    </message>
    <message id="image_crop_done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="image_crop_preset_original">
        <source>Original</source>
        <translation>原图比例</translation>
    </message>
    <message id="pairing_scanner_title">
        <source>Scan to connect</source>
        <translation>扫码连接电脑</translation>
    </message>
    <message id="pairing_scanner_preparing_title">
        <source>Preparing scanner…</source>
        <translation>正在准备扫码…</translation>
    </message>
    <message id="pairing_scanner_unavailable_title">
        <source>Camera unavailable</source>
        <translation>无法使用相机</translation>
    </message>
    <message id="pairing_scanner_permission_title">
        <source>Allow camera access</source>
        <translation>允许使用相机</translation>
    </message>
    <message id="pairing_scanner_preparing_body">
        <source>Vantoro only uses the camera to recognize the pairing QR code shown on your computer.</source>
        <translation>Vantoro只使用相机识别电脑端的配对二维码。</translation>
    </message>
    <message id="pairing_scanner_unavailable_body">
        <source>No camera was found, or the camera could not start. You can still paste the pairing address.</source>
        <translation>没有检测到可用相机，或相机暂时无法启动。你仍可以粘贴配对地址。</translation>
    </message>
    <message id="pairing_scanner_blocked_body">
        <source>Camera access is turned off. Allow camera access for Vantoro in system settings, or paste the pairing address.</source>
        <translation>相机权限已关闭。请前往系统设置允许Vantoro使用相机，或粘贴配对地址。</translation>
    </message>
    <message id="pairing_scanner_denied_body">
        <source>Camera access is required to scan. You can grant access again or paste the pairing address.</source>
        <translation>没有相机权限，无法扫码。你可以重新授权，或粘贴配对地址。</translation>
    </message>
    <message id="pairing_scanner_open_settings">
        <source>Open system settings</source>
        <translation>去系统设置</translation>
    </message>
    <message id="pairing_scanner_try_again">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="pairing_scanner_paste_action">
        <source>Can't scan? Paste pairing address</source>
        <translation>无法扫码？粘贴配对地址</translation>
    </message>
    <message id="pairing_scanner_hint">
        <source>Place the Vantoro pairing QR code from the computer inside the frame</source>
        <translation>将电脑端的Vantoro配对二维码放入框内</translation>
    </message>
    <message id="pairing_scanner_invalid_written_test_code">
        <source>This is not a valid Vantoro written-test pairing QR code</source>
        <translation>这不是有效的Vantoro笔试配对二维码</translation>
    </message>
    <message id="pairing_scanner_invalid_interview_code">
        <source>This is not a valid Vantoro interview relay pairing QR code</source>
        <translation>这不是有效的Vantoro面试转发配对二维码</translation>
    </message>
    <message id="pairing_scanner_accepted">
        <source>Recognized. Returning…</source>
        <translation>已识别，正在返回…</translation>
    </message>
    <message id="pairing_scanner_torch_on">
        <source>Turn flashlight on</source>
        <translation>打开手电筒</translation>
    </message>
    <message id="pairing_scanner_torch_off">
        <source>Turn flashlight off</source>
        <translation>关闭手电筒</translation>
    </message>
    <message id="pairing_address_dialog_title">
        <source>Paste pairing address</source>
        <translation>粘贴配对地址</translation>
    </message>
    <message id="pairing_address_dialog_hint">
        <source>Paste the complete wss:// pairing address shown on the computer</source>
        <translation>粘贴电脑端显示的完整 wss:// 配对地址</translation>
    </message>
    <message id="pairing_address_dialog_error">
        <source>Paste the complete wss:// pairing address shown on the computer.</source>
        <translation>请粘贴电脑端显示的完整 wss:// 配对地址。</translation>
    </message>
    <message id="pairing_address_dialog_connect">
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message id="interview_session_connected">
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message id="interview_session_not_started">
        <source>Not started</source>
        <translation>未开启</translation>
    </message>
    <message id="interview_session_question">
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message id="interview_session_answer">
        <source>Answer</source>
        <translation>答案</translation>
    </message>
    <message id="interview_session_generating">
        <source>Generating answer...</source>
        <translation>正在生成回答...</translation>
    </message>
    <message id="interview_session_empty_double">
        <source>AI will automatically extract questions and answer them here.
Play any interview question on your computer.
For example: Please introduce yourself.
Swipe left and right to switch questions.</source>
        <translation>AI会自动提取问题，并在这里回答。
请在电脑上播放任意面试问题。
例如：请做个自我介绍。
左右滑动以切换问题。</translation>
    </message>
    <message id="interview_session_empty_single">
        <source>AI will automatically extract questions and answer them here.
Try saying: Please introduce yourself
Swipe left and right to switch questions.</source>
        <translation>AI会自动提取问题，并在这里回答。
试着说：请做个自我介绍
左右滑动以切换问题。</translation>
    </message>
    <message id="interview_session_transcript">
        <source>Transcript</source>
        <translation>对话记录</translation>
    </message>
    <message id="interview_session_records" numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n 条记录</numerusform>
        </translation>
    </message>
    <message id="interview_session_transcript_empty">
        <source>No content</source>
        <translation>暂无语音转文字内容</translation>
    </message>
    <message id="interview_session_me">
        <source>Me:</source>
        <translation>面试者：</translation>
    </message>
    <message id="interview_session_drawer_title">
        <source>Q&amp;A List</source>
        <translation>问答列表</translation>
    </message>
    <message id="interview_session_drawer_empty">
        <source>No content</source>
        <translation>暂无问答</translation>
    </message>
    <message id="interview_session_end_title">
        <source>End Interview</source>
        <translation>结束面试</translation>
    </message>
    <message id="interview_session_end_message">
        <source>Are you sure you want to end the current session?</source>
        <translation>确定要结束当前面试吗？</translation>
    </message>
    <message id="interview_session_end">
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message id="interview_session_send_title">
        <source>发送问题</source>
        <translation>发送问题</translation>
    </message>
    <message id="interview_session_send_hint">
        <source>Please enter text to send...</source>
        <translation>请输入要发送的文本...</translation>
    </message>
    <message id="interview_session_send">
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message id="interview_session_input_empty">
        <source>Input cannot be empty</source>
        <translation>输入内容不能为空</translation>
    </message>
    <message id="interview_session_send_failed">
        <source>Send failed, please check the connection or try again later</source>
        <translation>发送失败，请检查连接或稍后再试</translation>
    </message>
    <message id="interview_session_cooldown">
        <source>Please wait %1 seconds before sending again</source>
        <translation>请等待 %1 秒后再发送</translation>
    </message>
    <message id="interview_session_failed">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="interview_session_new_question">
        <source>New question</source>
        <translation>新问题</translation>
    </message>
    <message id="interview_session_audio_notice">
        <source>Audio device</source>
        <translation>音频提示</translation>
    </message>
    <message id="interview_session_settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="interview_session_confirm">
        <source>Confirm</source>
        <translation>完成</translation>
    </message>
    <message id="interview_session_kb_on">
        <source>KB Enabled</source>
        <translation>知识库已启用</translation>
    </message>
    <message id="interview_session_kb_off">
        <source>KB Disabled</source>
        <translation>知识库未启用</translation>
    </message>
    <message id="interview_session_jump_on">
        <source>Auto jump to new question</source>
        <translation>自动跳转到新问题</translation>
    </message>
    <message id="interview_session_jump_off">
        <source>Do not auto jump to new question</source>
        <translation>不自动跳转到新问题</translation>
    </message>
    <message id="interview_session_prompt">
        <source>Answer prompt</source>
        <translation>回答提示词</translation>
    </message>
    <message id="interview_session_view">
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message id="interview_session_default_prompt">
        <source>Default answer style</source>
        <translation>默认回答方式</translation>
    </message>
    <message id="interview_session_current_prompt">
        <source>Current instruction: %1</source>
        <translation>当前启用指令: %1</translation>
    </message>
    <message id="interview_session_translation_mode">
        <source>Translation display mode</source>
        <translation>翻译显示模式</translation>
    </message>
    <message id="interview_session_only_original">
        <source>Original only</source>
        <translation>仅原文</translation>
    </message>
    <message id="interview_session_only_translation">
        <source>Translation only</source>
        <translation>仅翻译</translation>
    </message>
    <message id="interview_session_both">
        <source>Both</source>
        <translation>原文和翻译</translation>
    </message>
    <message id="interview_session_model_title">
        <source>回答模型</source>
        <translation>回答模型</translation>
    </message>
    <message id="interview_prompt_list_title">
        <source>Answer prompts</source>
        <translation>回答提示词</translation>
    </message>
    <message id="interview_prompt_list_empty">
        <source>No custom answer prompts yet</source>
        <translation>还没有自定义回答提示词</translation>
    </message>
    <message id="interview_prompt_default_subtitle">
        <source>Use no additional answer requirements</source>
        <translation>不添加额外的回答要求</translation>
    </message>
    <message id="interview_prompt_new">
        <source>New prompt</source>
        <translation>新建提示词</translation>
    </message>
    <message id="interview_prompt_edit">
        <source>Edit answer prompt</source>
        <translation>编辑回答提示词</translation>
    </message>
    <message id="interview_prompt_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="interview_prompt_name_label">
        <source>Prompt name</source>
        <translation>提示词名称</translation>
    </message>
    <message id="interview_prompt_content_label">
        <source>Prompt content</source>
        <translation>提示词内容</translation>
    </message>
    <message id="interview_prompt_add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="interview_prompt_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="interview_prompt_delete_title">
        <source>Delete Instruction</source>
        <translation>删除指令</translation>
    </message>
    <message id="interview_prompt_delete_message">
        <source>Are you sure you want to delete this instruction?</source>
        <translation>确定要删除这个指令吗？此操作无法撤销。</translation>
    </message>
    <message id="interview_prompt_select_failed">
        <source>Failed to select the prompt. Try again.</source>
        <translation>提示词选择失败，请重试</translation>
    </message>
    <message id="interview_prompt_delete_failed">
        <source>Failed to delete the prompt. Try again.</source>
        <translation>提示词删除失败，请重试</translation>
    </message>
    <message id="interview_prompt_save_failed">
        <source>Failed to save the prompt. Try again.</source>
        <translation>提示词保存失败，请重试</translation>
    </message>
    <message id="interview_prompt_empty_name">
        <source>Enter a prompt name</source>
        <translation>请输入提示词名称</translation>
    </message>
    <message id="interview_prompt_name_too_long">
        <source>Names can be up to 32 characters</source>
        <translation>名称最多 32 个字符</translation>
    </message>
    <message id="interview_prompt_empty_content">
        <source>Enter prompt content</source>
        <translation>请输入提示词内容</translation>
    </message>
    <message id="interview_prompt_content_too_long">
        <source>Prompt content can be up to 500 characters</source>
        <translation>内容最多 500 个字符</translation>
    </message>
    <message id="interview_session_send_question">
        <source>Send question</source>
        <translation>发送问题</translation>
    </message>
    <message id="interview_session_cut_off">
        <source>Cut off current question</source>
        <translation>切断当前题</translation>
    </message>
    <message id="interview_session_start">
        <source>Start interview</source>
        <translation>开始面试</translation>
    </message>
    <message id="interview_session_interviewer">
        <source>Interviewer:</source>
        <translation>面试官：</translation>
    </message>
    <message id="interview_session_start_copilot">
        <source>Start Interview Copilot</source>
        <translation>开始面试</translation>
    </message>
    <message id="interview_session_network_error">
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message id="interview_session_no_answer">
        <source>No answer was generated for this question</source>
        <translation>这道题没有生成回答</translation>
    </message>
    <message id="interview_region_beijing">
        <source>Beijing</source>
        <translation>北京</translation>
    </message>
    <message id="interview_region_frankfurt">
        <source>Frankfurt</source>
        <translation>法兰克福</translation>
    </message>
    <message id="interview_region_us_west">
        <source>US West</source>
        <translation>美国西部</translation>
    </message>
    <message id="interview_region_other">
        <source>Other region</source>
        <translation>其他区域</translation>
    </message>
    <message id="interview_region_checking_readiness">
        <source>Checking service readiness</source>
        <translation>正在确认服务状态</translation>
    </message>
    <message id="interview_region_status_failed">
        <source>Service status check failed</source>
        <translation>服务状态检查失败</translation>
    </message>
    <message id="interview_region_not_ready">
        <source>Service not ready</source>
        <translation>服务未就绪</translation>
    </message>
    <message id="interview_latency_not_tested">
        <source>Not tested</source>
        <translation>未测速</translation>
    </message>
    <message id="interview_latency_testing">
        <source>Testing…</source>
        <translation>测速中…</translation>
    </message>
    <message id="interview_latency_unreachable">
        <source>Network unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message id="hotword_too_many">
        <source>You can save up to 200 professional terms</source>
        <translation>最多保存 200 个专业词</translation>
    </message>
    <message id="hotword_too_long">
        <source>Each professional term must be 64 characters or fewer</source>
        <translation>单个专业词不能超过 64 个字符</translation>
    </message>
    <message id="interview_jd_selector_title">
        <source>Select a JD for interview</source>
        <translation>选择用于面试的 JD</translation>
    </message>
    <message id="interview_jd_selector_empty">
        <source>No completed JD analyses</source>
        <translation>暂无已完成的 JD 分析</translation>
    </message>
    <message id="interview_jd_selector_empty_hint">
        <source>Create and complete a JD analysis before attaching it to an interview.</source>
        <translation>创建并完成 JD 分析后，就可以附带到面试中。</translation>
    </message>
    <message id="interview_jd_selector_missing">
        <source>Current JD is not in the completed list</source>
        <translation>当前 JD 不在已完成列表中</translation>
    </message>
    <message id="interview_jd_selector_completed">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message id="interview_jd_selector_create">
        <source>Create JD analysis</source>
        <translation>新建 JD 分析</translation>
    </message>
    <message id="core_save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="core_discard">
        <source>Discard</source>
        <translation>不保存</translation>
    </message>
    <message id="core_save_changes_title">
        <source>Save changes</source>
        <translation>保存修改</translation>
    </message>
    <message id="core_save_changes_message">
        <source>You have unsaved changes, do you want to save?</source>
        <translation>您有未保存的修改，是否要保存？</translation>
    </message>
    <message id="interview_region_picker_title">
        <source>Select region</source>
        <translation>选择区域</translation>
    </message>
    <message id="interview_region_test_again">
        <source>Test again</source>
        <translation>重新测速</translation>
    </message>
    <message id="interview_region_load_failed">
        <source>Failed to load processing regions. Beijing is still available.</source>
        <translation>处理区域加载失败，仍可选择北京</translation>
    </message>
    <message id="hotword_editor_title">
        <source>Edit professional terms</source>
        <translation>编辑专业词</translation>
    </message>
    <message id="hotword_editor_intro">
        <source>Prioritize company names, project names, and technical terms</source>
        <translation>优先识别公司名、项目名和技术栈</translation>
    </message>
    <message id="hotword_editor_one_per_line">
        <source>One term per line</source>
        <translation>每行一个专业词</translation>
    </message>
    <message id="hotword_editor_limits">
        <source>Up to 200 terms, 64 characters each. Saved terms improve speech recognition in future interviews.</source>
        <translation>最多 200 个，单个不超过 64 个字符。保存后会用于后续面试的语音识别。</translation>
    </message>
    <message id="hotword_editor_generate">
        <source>Generate from resume</source>
        <translation>根据简历生成</translation>
    </message>
    <message id="hotword_save_failed">
        <source>Failed to save professional terms</source>
        <translation>专业词保存失败</translation>
    </message>
    <message id="hotword_generate_needs_resume">
        <source>Select a resume before generating terms</source>
        <translation>请先选择简历，再生成专业词</translation>
    </message>
    <message id="hotword_generate_failed">
        <source>Failed to generate professional terms</source>
        <translation>专业词生成失败</translation>
    </message>
    <message id="hotword_generated">
        <source>Professional terms generated from the current material</source>
        <translation>已根据当前资料生成专业词</translation>
    </message>
    <message id="hotword_load_failed">
        <source>Failed to load professional terms</source>
        <translation>专业词加载失败</translation>
    </message>
    <message id="hotword_saved">
        <source>Professional terms saved</source>
        <translation>专业词已保存</translation>
    </message>
    <message id="core_help">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="interview_settings_error_connection_lost">
        <source>The connection to the interview service was lost. Check your network, then start the interview again.</source>
        <translation>与面试服务的连接已断开，请检查网络后重新开始面试。</translation>
    </message>
    <message id="interview_settings_error_data">
        <source>The interview service sent data that could not be read. Start the interview again.</source>
        <translation>面试服务返回的数据无法读取，请重新开始面试。</translation>
    </message>
    <message id="interview_settings_error_start">
        <source>The interview could not start. Check your network and try again.</source>
        <translation>面试未能开始，请检查网络后重试。</translation>
    </message>
    <message id="interview_settings_error_unreachable">
        <source>Couldn&apos;t reach the interview service. Check your network, then start the interview again.</source>
        <translation>无法连接面试服务，请检查网络后重新开始面试。</translation>
    </message>
    <message id="interview_settings_error_audio_permissions">
        <source>Couldn&apos;t ask this computer for the audio permissions. Restart Vantoro and try again.</source>
        <translation>无法向这台电脑请求音频权限，请重启 Vantoro 后重试。</translation>
    </message>
    <message id="interview_settings_error_address_missing">
        <source>Enter the desktop&apos;s connection address first, for example 192.168.1.8:8080.</source>
        <translation>请先输入电脑端的连接地址，例如 192.168.1.8:8080。</translation>
    </message>
    <message id="interview_settings_error_address_not_saved">
        <source>Couldn&apos;t save the connection address. Try again.</source>
        <translation>连接地址保存失败，请重试。</translation>
    </message>
    <message id="written_test_session_pair_again">
        <source>Pair with the computer again on the settings page: scan its code or paste its pairing address.</source>
        <translation>请回到设置页重新配对电脑：扫描二维码或粘贴配对地址。</translation>
    </message>
    <message id="written_test_session_disconnect_unclean">
        <source>Disconnected from the computer, but the connection did not close cleanly. If reconnecting fails, restart the desktop relay.</source>
        <translation>已断开与电脑的连接，但连接未能正常关闭。如果重新连接失败，请重启电脑端转发。</translation>
    </message>
    <message id="resume_analysis_status_running">
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message id="resume_analysis_status_updating">
        <source>Updating report</source>
        <translation>正在更新报告</translation>
    </message>
    <message id="resume_analysis_status_ready">
        <source>Report ready</source>
        <translation>已有报告</translation>
    </message>
    <message id="resume_analysis_status_ready_update_failed">
        <source>Report ready · latest update incomplete</source>
        <translation>已有报告 · 最近更新未完成</translation>
    </message>
    <message id="resume_analysis_status_failed">
        <source>Analysis incomplete</source>
        <translation>分析未完成</translation>
    </message>
    <message id="resume_analysis_status_none">
        <source>Not analyzed</source>
        <translation>尚未分析</translation>
    </message>
    <message id="resume_analysis_status_unavailable">
        <source>Status unavailable</source>
        <translation>状态暂不可用</translation>
    </message>
    <message id="resume_analysis_action_progress">
        <source>View progress</source>
        <translation>查看进度</translation>
    </message>
    <message id="resume_analysis_action_report">
        <source>View report</source>
        <translation>查看报告</translation>
    </message>
    <message id="resume_analysis_action_retry">
        <source>View and retry</source>
        <translation>查看并重试</translation>
    </message>
    <message id="resume_analysis_action_start">
        <source>Start analysis</source>
        <translation>开始分析</translation>
    </message>
    <message id="resume_analysis_action_open">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="resume_workspace_unsaved_title">
        <source>Your latest changes are not saved</source>
        <translation>最新修改还没有保存</translation>
    </message>
    <message id="resume_workspace_unsaved_hint">
        <source>The service did not take your last change. Retry saving to keep it.</source>
        <translation>刚才的修改没能保存到服务器，重试保存才能留下它。</translation>
    </message>
    <message id="resume_workspace_retry_save">
        <source>Retry save</source>
        <translation>重试保存</translation>
    </message>
    <message id="resume_save_gate_title">
        <source>Your latest changes are not saved</source>
        <translation>最新修改还没有保存</translation>
    </message>
    <message id="resume_save_gate_message_interview">
        <source>Retry saving before the interview so it uses your latest edits.</source>
        <translation>请先重试保存，再开始面试，让面试用上刚才的修改。</translation>
    </message>
    <message id="resume_save_gate_message_leaving">
        <source>Retry saving before you leave this resume so your latest edits are not lost.</source>
        <translation>请先重试保存，再离开这份简历，避免刚才的修改丢失。</translation>
    </message>
    <message id="resume_save_gate_retry">
        <source>Retry save</source>
        <translation>重试保存</translation>
    </message>
    <!-- resume editors -->
    <message id="resume_editor_personal_info">
        <source>Personal Info</source>
        <translation>个人信息</translation>
    </message>
    <message id="resume_editor_name">
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message id="resume_editor_phone">
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message id="resume_editor_email">
        <source>Email</source>
        <translation>邮箱</translation>
    </message>
    <message id="resume_editor_other">
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message id="resume_editor_company">
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message id="resume_editor_job_title">
        <source>Job Title</source>
        <translation>职位</translation>
    </message>
    <message id="resume_editor_date">
        <source>Date</source>
        <translation>时间</translation>
    </message>
    <message id="resume_editor_location">
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message id="resume_editor_description">
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message id="resume_editor_school">
        <source>School</source>
        <translation>学校</translation>
    </message>
    <message id="resume_editor_degree_major">
        <source>Degree &amp; Major</source>
        <translation>学位 &amp; 专业</translation>
    </message>
    <message id="resume_editor_project_name">
        <source>Project Name</source>
        <translation>项目名称</translation>
    </message>
    <message id="resume_editor_role">
        <source>Role</source>
        <translation>角色</translation>
    </message>
    <message id="resume_editor_title">
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message id="resume_editor_content">
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message id="resume_editor_add_custom_section">
        <source>Add custom section</source>
        <translation>添加自定义模块</translation>
    </message>
    <message id="resume_editor_add">
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message id="resume_editor_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <!-- end of resume editors -->
    <!-- resume view -->
    <message id="resume_view_add_custom_section">
        <source>Add custom section</source>
        <translation>添加自定义模块</translation>
    </message>
    <message id="resume_view_edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <!-- end of resume view -->
    <!-- resume workspace -->
    <message id="resume_workspace_content_tab">
        <source>Resume</source>
        <translation>简历内容</translation>
    </message>
    <message id="resume_workspace_analysis_tab">
        <source>Interviewer view</source>
        <translation>面试官视角</translation>
    </message>
    <message id="resume_workspace_history">
        <source>Analysis history</source>
        <translation>分析历史</translation>
    </message>
    <message id="resume_workspace_interview">
        <source>Interview with this resume</source>
        <translation>带这份简历去面试</translation>
    </message>
    <message id="resume_workspace_switch">
        <source>Switch resume</source>
        <translation>切换简历</translation>
    </message>
    <!-- end of resume workspace -->
    <!-- resume import screen -->
    <message id="resume_import_preview_placeholder">
        <source>Resume preview will appear here</source>
        <translation>简历预览稍后会显示在这里</translation>
    </message>
    <!-- end of resume import screen -->
    <!-- resume list -->
    <message id="resume_list_add">
        <source>Add resume</source>
        <translation>添加简历</translation>
    </message>
    <message id="resume_list_add_blank">
        <source>Create blank resume</source>
        <translation>新建空白简历</translation>
    </message>
    <message id="resume_list_add_import">
        <source>Import resume file</source>
        <translation>导入简历文件</translation>
    </message>
    <message id="resume_list_blank_personal_info">
        <source>Personal Info</source>
        <translation>个人信息</translation>
    </message>
    <message id="resume_list_blank_experience">
        <source>Experience</source>
        <translation>工作经历</translation>
    </message>
    <message id="resume_list_blank_education">
        <source>Education</source>
        <translation>教育经历</translation>
    </message>
    <message id="resume_list_blank_projects">
        <source>Projects</source>
        <translation>项目经历</translation>
    </message>
    <message id="resume_list_caption">
        <source>How the AI learns your background during interviews</source>
        <translation>面试时 AI 据此了解你的背景</translation>
    </message>
    <message id="resume_list_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="resume_list_delete_message">
        <source>Are you sure you want to delete this resume?</source>
        <translation>确定要删除这份简历吗？</translation>
    </message>
    <message id="resume_list_delete_title">
        <source>Delete resume</source>
        <translation>删除简历</translation>
    </message>
    <message id="resume_list_empty">
        <source>No resumes available</source>
        <translation>没有可用的简历</translation>
    </message>
    <message id="resume_list_error">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="resume_list_file_too_large">
        <source>Only PDF or Docx files are supported, and the file size must be less than 8MB</source>
        <translation>仅支持上传PDF或者Docx文件，文件大小不超过8MB</translation>
    </message>
    <message id="resume_list_knowledge_row">
        <source>Manage knowledge base</source>
        <translation>管理知识库</translation>
    </message>
    <message id="resume_list_knowledge_row_subtitle">
        <source>Matching keywords and reference answers the AI can draw on during interviews</source>
        <translation>匹配关键词和参考答案，面试时供 AI 调用</translation>
    </message>
    <message id="resume_list_knowledge_section">
        <source>Knowledge base</source>
        <translation>知识库</translation>
    </message>
    <message id="resume_list_more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="resume_list_my_resumes">
        <source>My resumes</source>
        <translation>我的简历</translation>
    </message>
    <message id="resume_list_rename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="resume_list_untitled">
        <source>Untitled resume</source>
        <translation>未命名简历</translation>
    </message>
    <message id="resume_list_update">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="resume_list_updated_at">
        <source>Updated at %1</source>
        <translation>更新于 %1</translation>
    </message>
    <!-- end of resume list -->
    <!-- jd analysis -->
    <message id="jd_analysis_pick_screenshot">
        <source>Choose a screenshot</source>
        <translation>选择截图</translation>
    </message>
    <message id="jd_analysis_header_in_progress_detail">
        <source>The report appears here as soon as the analysis finishes.</source>
        <translation>分析完成后，报告会自动显示在这里。</translation>
    </message>
    <message id="jd_analysis_header_queued">
        <source>Waiting to start the analysis</source>
        <translation>分析排队中</translation>
    </message>
    <message id="jd_analysis_header_running">
        <source>Analyzing the job description</source>
        <translation>正在分析岗位描述</translation>
    </message>
    <message id="jd_analysis_report_unavailable">
        <source>Report unavailable</source>
        <translation>报告暂不可用</translation>
    </message>
    <message id="jd_analysis_report_unavailable_detail">
        <source>This analysis has completed, but the backend did not return report content that can be displayed.</source>
        <translation>该分析已完成，但后端未返回可展示的报告内容。</translation>
    </message>
    <message id="jd_analysis_section_capability">
        <source>Capability map</source>
        <translation>能力地图</translation>
    </message>
    <message id="jd_analysis_section_cases">
        <source>Preparation cases</source>
        <translation>准备案例</translation>
    </message>
    <message id="jd_analysis_section_limits">
        <source>Limits</source>
        <translation>边界提醒</translation>
    </message>
    <message id="jd_analysis_section_next_step">
        <source>Next step</source>
        <translation>下一步</translation>
    </message>
    <message id="jd_analysis_section_questions">
        <source>Question directions</source>
        <translation>问题方向</translation>
    </message>
    <message id="jd_analysis_section_validation">
        <source>Validation points</source>
        <translation>验证要点</translation>
    </message>
    <message id="jd_analysis_status_abandoned">
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message id="jd_analysis_status_failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="jd_analysis_status_queued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="jd_analysis_status_running">
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message id="jd_analysis_status_succeeded">
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <!-- end of jd analysis -->
    <!-- resume analysis screens -->
    <message id="resume_analysis_view_analyze_again">
        <source>Analyze again</source>
        <translation>重新分析</translation>
    </message>
    <message id="resume_analysis_view_attempt_failed">
        <source>The latest analysis did not finish</source>
        <translation>最近一次分析没有完成</translation>
    </message>
    <message id="resume_analysis_view_attempt_failed_hint">
        <source>Your previous successful report is still available, or you can analyze again.</source>
        <translation>上一份成功报告仍可查看，你也可以重新分析。</translation>
    </message>
    <message id="resume_analysis_view_bottom_line">
        <source>The interviewer’s first read</source>
        <translation>面试官第一判断</translation>
    </message>
    <message id="resume_analysis_view_duration_minutes">
        <source>About %1 min</source>
        <translation>约 %1 分钟</translation>
    </message>
    <message id="resume_analysis_view_duration_seconds">
        <source>About %1 sec</source>
        <translation>约 %1 秒</translation>
    </message>
    <message id="resume_analysis_view_elapsed">
        <source>Elapsed</source>
        <translation>已等待</translation>
    </message>
    <message id="resume_analysis_view_error_code">
        <source>Error code</source>
        <translation>错误代码</translation>
    </message>
    <message id="resume_analysis_view_field_align">
        <source>Straighten this out first</source>
        <translation>面试前捋一捋</translation>
    </message>
    <message id="resume_analysis_view_field_answer">
        <source>How to answer</source>
        <translation>你可以这么接</translation>
    </message>
    <message id="resume_analysis_view_field_benign">
        <source>A reasonable explanation</source>
        <translation>也可能是</translation>
    </message>
    <message id="resume_analysis_view_field_comes_with">
        <source>What playing this card invites</source>
        <translation>打出这张牌会被问</translation>
    </message>
    <message id="resume_analysis_view_field_concrete">
        <source>What is concrete</source>
        <translation>实的部分</translation>
    </message>
    <message id="resume_analysis_view_field_defensible">
        <source>Why it holds up</source>
        <translation>凭什么守得住</translation>
    </message>
    <message id="resume_analysis_view_field_detail">
        <source>Detail</source>
        <translation>具体表现</translation>
    </message>
    <message id="resume_analysis_view_field_evidence">
        <source>Evidence</source>
        <translation>依据</translation>
    </message>
    <message id="resume_analysis_view_field_gap">
        <source>What remains unproven</source>
        <translation>虚的部分</translation>
    </message>
    <message id="resume_analysis_view_field_play">
        <source>How to play this card</source>
        <translation>怎么用这张牌</translation>
    </message>
    <message id="resume_analysis_view_field_prep">
        <source>Prepare before you walk in</source>
        <translation>进场前准备</translation>
    </message>
    <message id="resume_analysis_view_field_questions">
        <source>What they may ask directly</source>
        <translation>可能直接这样问</translation>
    </message>
    <message id="resume_analysis_view_field_quote">
        <source>Resume excerpt</source>
        <translation>简历原文</translation>
    </message>
    <message id="resume_analysis_view_field_reaction">
        <source>How they may challenge it</source>
        <translation>多半会这么问</translation>
    </message>
    <message id="resume_analysis_view_field_uncertainty">
        <source>Uncertainty signals</source>
        <translation>不确定性线索</translation>
    </message>
    <message id="resume_analysis_view_field_unproven">
        <source>Still unproven</source>
        <translation>还没被证明的一面</translation>
    </message>
    <message id="resume_analysis_view_field_what_holds">
        <source>What holds up</source>
        <translation>经得起问的</translation>
    </message>
    <message id="resume_analysis_view_field_why_probed">
        <source>Why they will probe here</source>
        <translation>为什么会被盘这块</translation>
    </message>
    <message id="resume_analysis_view_first">
        <source>First</source>
        <translation>先做</translation>
    </message>
    <message id="resume_analysis_view_general_failure">
        <source>Analysis could not be started. Try again later.</source>
        <translation>分析启动失败，请稍后重试</translation>
    </message>
    <message id="resume_analysis_view_history_empty">
        <source>No analysis history yet</source>
        <translation>还没有分析记录</translation>
    </message>
    <message id="resume_analysis_view_history_failed">
        <source>Analysis history could not be loaded</source>
        <translation>分析记录暂时加载失败</translation>
    </message>
    <message id="resume_analysis_view_history_failed_hint">
        <source>Try loading history again to avoid starting a duplicate analysis already in progress.</source>
        <translation>请重试加载记录，避免重复启动一份正在进行的分析。</translation>
    </message>
    <message id="resume_analysis_view_history_title">
        <source>Analysis history</source>
        <translation>分析历史</translation>
    </message>
    <message id="resume_analysis_view_interviewer_read">
        <source>Interviewer read</source>
        <translation>面试官速读</translation>
    </message>
    <message id="resume_analysis_view_interviewer_view">
        <source>Interviewer view</source>
        <translation>面试官视角</translation>
    </message>
    <message id="resume_analysis_view_invalid_resume">
        <source>This resume cannot be analyzed right now</source>
        <translation>这份简历暂时无法分析</translation>
    </message>
    <message id="resume_analysis_view_item">
        <source>Item %1</source>
        <translation>条目 %1</translation>
    </message>
    <message id="resume_analysis_view_leave_hint">
        <source>You can leave this page. Analysis will continue in the background.</source>
        <translation>可以先离开，分析会在后台继续。</translation>
    </message>
    <message id="resume_analysis_view_limits">
        <source>What this analysis can and cannot tell</source>
        <translation>这份分析能看出什么、看不出什么</translation>
    </message>
    <message id="resume_analysis_view_live_notice">
        <source>A new report is still being generated. The previous report is shown below.</source>
        <translation>新报告仍在生成，当前展示的是上一份报告。</translation>
    </message>
    <message id="resume_analysis_view_options_failed">
        <source>Analysis options could not be loaded</source>
        <translation>分析方式暂时加载失败</translation>
    </message>
    <message id="resume_analysis_view_polling_interrupted">
        <source>The latest progress is unavailable. Try again.</source>
        <translation>暂时无法获取最新进度，请重试</translation>
    </message>
    <message id="resume_analysis_view_polling_timed_out">
        <source>Analysis is taking longer than expected. Return from the resume list later.</source>
        <translation>分析时间比预期更长，请稍后从列表回来查看</translation>
    </message>
    <message id="resume_analysis_view_prepare">
        <source>Prepare before the interview</source>
        <translation>面试前先准备</translation>
    </message>
    <message id="resume_analysis_view_preparing">
        <source>Preparing analysis options…</source>
        <translation>正在准备分析方式…</translation>
    </message>
    <message id="resume_analysis_view_previous_report">
        <source>View previous report</source>
        <translation>查看上一份报告</translation>
    </message>
    <message id="resume_analysis_view_progress_title">
        <source>Reviewing this resume as an interviewer</source>
        <translation>正在从面试官视角拆解简历</translation>
    </message>
    <message id="resume_analysis_view_queued">
        <source>Waiting in queue</source>
        <translation>正在排队</translation>
    </message>
    <message id="resume_analysis_view_read_only">
        <source>Analysis only reads this resume and never changes its content</source>
        <translation>分析只读取当前简历，不会修改你的内容</translation>
    </message>
    <message id="resume_analysis_view_report_failed">
        <source>This report could not be loaded</source>
        <translation>这份分析报告暂时加载失败</translation>
    </message>
    <message id="resume_analysis_view_report_failed_hint">
        <source>Open this analysis again to try once more.</source>
        <translation>请重新打开这份分析再试一次。</translation>
    </message>
    <message id="resume_analysis_view_retry_save">
        <source>Retry save</source>
        <translation>重试保存</translation>
    </message>
    <message id="resume_analysis_view_row_closed">
        <source>Closed</source>
        <translation>已收起</translation>
    </message>
    <message id="resume_analysis_view_row_open">
        <source>Open</source>
        <translation>已展开</translation>
    </message>
    <message id="resume_analysis_view_running">
        <source>Analyzing</source>
        <translation>分析中</translation>
    </message>
    <message id="resume_analysis_view_saving_resume">
        <source>Saving your latest resume…</source>
        <translation>正在保存最新简历…</translation>
    </message>
    <message id="resume_analysis_view_section_consistency">
        <source>What the resume leaves unclear</source>
        <translation>简历没说清的地方</translation>
    </message>
    <message id="resume_analysis_view_section_probe">
        <source>Follow-up rehearsal</source>
        <translation>追问预演</translation>
    </message>
    <message id="resume_analysis_view_section_reality">
        <source>What will get challenged</source>
        <translation>这几句话，最容易被抓着问</translation>
    </message>
    <message id="resume_analysis_view_section_strong">
        <source>Cards you can defend</source>
        <translation>守得住的牌</translation>
    </message>
    <message id="resume_analysis_view_setup_lead">
        <source>See what interviewers are most likely to probe and which experiences truly hold up.</source>
        <translation>看清这份简历最容易被追问什么，以及哪些经历真正站得住。</translation>
    </message>
    <message id="resume_analysis_view_stale">
        <source>The resume has changed. This report is still readable but may not cover the latest content.</source>
        <translation>简历已更新，这份报告仍可阅读，但可能没有覆盖最新内容。</translation>
    </message>
    <message id="resume_analysis_view_start">
        <source>Start analysis</source>
        <translation>开始分析</translation>
    </message>
    <message id="resume_analysis_view_start_interview">
        <source>Interview with this resume</source>
        <translation>带这份简历去面试</translation>
    </message>
    <message id="resume_analysis_view_step_probe">
        <source>Anticipating interview probes</source>
        <translation>推演面试追问</translation>
    </message>
    <message id="resume_analysis_view_step_read">
        <source>Reading resume highlights</source>
        <translation>读取简历重点</translation>
    </message>
    <message id="resume_analysis_view_step_write">
        <source>Writing your report</source>
        <translation>整理分析报告</translation>
    </message>
    <message id="resume_analysis_view_strongest">
        <source>Strongest signal</source>
        <translation>最值得讲</translation>
    </message>
    <message id="resume_analysis_view_then">
        <source>Then</source>
        <translation>再做</translation>
    </message>
    <message id="resume_analysis_view_tier_deep">
        <source>Deep analysis</source>
        <translation>深度分析</translation>
    </message>
    <message id="resume_analysis_view_tier_deep_hint">
        <source>For structured interview preparation</source>
        <translation>适合面试前系统梳理</translation>
    </message>
    <message id="resume_analysis_view_tier_heading">
        <source>Choose how to analyze</source>
        <translation>选择分析方式</translation>
    </message>
    <message id="resume_analysis_view_tier_precision">
        <source>Precision analysis</source>
        <translation>精研分析</translation>
    </message>
    <message id="resume_analysis_view_tier_precision_hint">
        <source>For thorough preparation before an important opportunity</source>
        <translation>适合重要机会前充分准备</translation>
    </message>
    <message id="resume_analysis_view_tier_standard">
        <source>Standard analysis</source>
        <translation>标准分析</translation>
    </message>
    <message id="resume_analysis_view_tier_standard_hint">
        <source>For a quick review</source>
        <translation>适合快速准备</translation>
    </message>
    <message id="resume_analysis_view_try_again">
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message id="resume_analysis_view_unreadable">
        <source>This report cannot be read right now</source>
        <translation>报告内容暂时无法读取</translation>
    </message>
    <message id="resume_analysis_view_unsaved_hint">
        <source>Retry saving before analysis so the report includes your latest edits.</source>
        <translation>请先重试保存，再开始分析，避免报告遗漏刚才的修改。</translation>
    </message>
    <message id="resume_analysis_view_unsaved_title">
        <source>Your latest changes are not saved</source>
        <translation>最新修改还没有保存</translation>
    </message>
    <message id="resume_analysis_view_update_failed_notice">
        <source>The latest update did not finish. The previous successful report is shown below.</source>
        <translation>最近一次更新没有完成，下面仍是上一份成功报告。</translation>
    </message>
    <message id="resume_analysis_view_update_report">
        <source>Update report</source>
        <translation>更新报告</translation>
    </message>
    <message id="resume_analysis_view_view_progress">
        <source>View progress</source>
        <translation>查看进度</translation>
    </message>
    <!-- end of resume analysis screens -->
    <!-- jd analysis report -->
    <message id="jd_analysis_follow_stopped_failures">
        <source>The progress could not be checked, so automatic updates stopped.</source>
        <translation>无法获取分析进度，已停止自动刷新。</translation>
    </message>
    <message id="jd_analysis_follow_stopped_timeout">
        <source>The analysis is taking unusually long, so automatic updates stopped.</source>
        <translation>分析用时过长，已停止自动刷新。</translation>
    </message>
    <message id="jd_analysis_good_signal">
        <source>Good signal</source>
        <translation>好信号</translation>
    </message>
    <message id="jd_analysis_risk_signal">
        <source>Risk signal</source>
        <translation>风险信号</translation>
    </message>
    <!-- end of jd analysis report -->
    <!-- jd analysis screen -->
    <message id="jd_analysis_screen_creating">
        <source>Creating</source>
        <translation>正在创建</translation>
    </message>
    <message id="jd_analysis_screen_field_hint">
        <source>Paste a job description or upload screenshots</source>
        <translation>粘贴岗位 JD，或上传岗位截图</translation>
    </message>
    <message id="jd_analysis_screen_field_label">
        <source>Job description</source>
        <translation>岗位描述</translation>
    </message>
    <message id="jd_analysis_screen_history">
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message id="jd_analysis_screen_history_empty">
        <source>No JD analyses yet</source>
        <translation>暂无 JD 分析记录</translation>
    </message>
    <message id="jd_analysis_screen_history_empty_hint">
        <source>After submitting a job description, results will appear here.</source>
        <translation>提交岗位描述后，分析结果会出现在这里。</translation>
    </message>
    <message id="jd_analysis_screen_image_read_failed">
        <source>This image could not be read. Try another screenshot.</source>
        <translation>无法读取这张图片，请换一张截图重试。</translation>
    </message>
    <message id="jd_analysis_screen_intro">
        <source>Extract role requirements, validation points, and interview preparation focus.</source>
        <translation>提取岗位要求、验证点和面试准备重点。</translation>
    </message>
    <message id="jd_analysis_screen_new">
        <source>New analysis</source>
        <translation>新建分析</translation>
    </message>
    <message id="jd_analysis_screen_refresh">
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message id="jd_analysis_screen_remove_image">
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message id="jd_analysis_screen_start">
        <source>Start analysis</source>
        <translation>开始分析</translation>
    </message>
    <message id="jd_analysis_screen_tier_label">
        <source>Analysis tier</source>
        <translation>分析档位</translation>
    </message>
    <message id="jd_analysis_screen_title">
        <source>JD Analysis</source>
        <translation>JD 分析</translation>
    </message>
    <message id="jd_analysis_screen_upload">
        <source>Upload screenshot</source>
        <translation>上传截图</translation>
    </message>
    <message id="jd_analysis_screen_uploading">
        <source>Uploading screenshots</source>
        <translation>正在上传截图</translation>
    </message>
    <message id="jd_analysis_screen_use_for_interview">
        <source>Use for interview</source>
        <translation>用于面试</translation>
    </message>
    <!-- end of jd analysis screen -->
    <!-- update bodies -->
    <message id="update_verifying_package">
        <source>Verifying package…</source>
        <translation>正在校验安装包…</translation>
    </message>
    <message id="update_package_verification_failed">
        <source>Package verification failed, please retry</source>
        <translation>安装包校验失败，请重试</translation>
    </message>
    <message id="update_opening_installer">
        <source>Opening installer…</source>
        <translation>正在打开安装程序…</translation>
    </message>
    <message id="update_allow_unknown_apps">
        <source>Allow &quot;install unknown apps&quot; in system settings</source>
        <translation>需在系统设置里允许「安装未知应用」</translation>
    </message>
    <!-- end of update bodies -->
    <!-- knowledge import -->
    <message id="knowledge_import_action_import">
        <source>Import file</source>
        <translation>导入文件</translation>
    </message>
    <message id="knowledge_import_action_cancel">
        <source>Cancel upload</source>
        <translation>取消上传</translation>
    </message>
    <message id="knowledge_import_action_submitting">
        <source>Submitting</source>
        <translation>正在提交</translation>
    </message>
    <message id="knowledge_import_failed">
        <source>File import failed. Try again.</source>
        <translation>文件导入失败，请重试</translation>
    </message>
    <message id="knowledge_import_choose_pdf">
        <source>Choose a PDF file</source>
        <translation>请选择 PDF 文件</translation>
    </message>
    <message id="knowledge_import_too_large">
        <source>PDF files must be 8 MB or smaller</source>
        <translation>PDF 不能超过 8MB</translation>
    </message>
    <message id="knowledge_import_started">
        <source>Background extraction started. You can work on something else.</source>
        <translation>已开始后台提取，可以先处理其他内容</translation>
    </message>
    <message id="knowledge_import_nothing_to_save">
        <source>No knowledge candidates to save</source>
        <translation>没有可保存的候选知识</translation>
    </message>
    <message id="knowledge_import_status_queued">
        <source>Queued</source>
        <translation>排队中</translation>
    </message>
    <message id="knowledge_import_status_running">
        <source>Extracting</source>
        <translation>提取中</translation>
    </message>
    <message id="knowledge_import_status_succeeded">
        <source>Ready to review</source>
        <translation>待审核</translation>
    </message>
    <message id="knowledge_import_status_failed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="knowledge_import_records">
        <source>records</source>
        <translation>条</translation>
    </message>
    <message id="knowledge_import_recent_title">
        <source>Recent imports</source>
        <translation>最近导入</translation>
    </message>
    <message id="knowledge_import_review_results">
        <source>Review results</source>
        <translation>查看结果</translation>
    </message>
    <message id="knowledge_import_upload_again">
        <source>Upload again</source>
        <translation>重新上传</translation>
    </message>
    <message id="knowledge_import_review_title">
        <source>Review knowledge candidates</source>
        <translation>审核候选知识</translation>
    </message>
    <message id="knowledge_import_review_question">
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message id="knowledge_import_review_source_file">
        <source>Source file</source>
        <translation>来源文件</translation>
    </message>
    <message id="knowledge_import_review_extracted">
        <source>%1 candidates extracted</source>
        <translation>已提取 %1 条候选</translation>
    </message>
    <message id="knowledge_import_review_kept">
        <source>Showing the first %1 of %2 candidates</source>
        <translation>仅显示前 %1 条候选（共 %2 条）</translation>
    </message>
    <message id="knowledge_import_review_quality">
        <source>Document quality</source>
        <translation>文档质量</translation>
    </message>
    <message id="knowledge_import_review_quality_clear">
        <source>Clear</source>
        <translation>清晰</translation>
    </message>
    <message id="knowledge_import_review_quality_check">
        <source>Review carefully</source>
        <translation>建议重点核对</translation>
    </message>
    <message id="knowledge_import_review_warnings">
        <source>Extraction notes</source>
        <translation>提取提示</translation>
    </message>
    <message id="knowledge_import_review_instruction">
        <source>Confirm matching keywords and reference answers before saving them.</source>
        <translation>确认匹配关键词和参考答案，再保存到知识库。</translation>
    </message>
    <message id="knowledge_import_review_selected">
        <source>Selected</source>
        <translation>已选择</translation>
    </message>
    <message id="knowledge_import_review_clear_selection">
        <source>Clear selection</source>
        <translation>清除选择</translation>
    </message>
    <message id="knowledge_import_review_select_all">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="knowledge_import_review_save">
        <source>Save selected items</source>
        <translation>保存选中条目</translation>
    </message>
    <message id="knowledge_import_review_saving">
        <source>Saving</source>
        <translation>正在保存</translation>
    </message>
    <message id="knowledge_import_review_row_hint">
        <source>You can edit extracted results before saving</source>
        <translation>可在保存前修改提取结果</translation>
    </message>
    <message id="knowledge_import_review_keywords">
        <source>Matching keywords</source>
        <translation>匹配关键词</translation>
    </message>
    <message id="knowledge_import_review_answer">
        <source>Reference answer</source>
        <translation>参考答案</translation>
    </message>
    <message id="knowledge_import_review_evidence">
        <source>Source evidence</source>
        <translation>来源依据</translation>
    </message>
    <message id="knowledge_import_review_fill_in">
        <source>Enter matching keywords and a reference answer</source>
        <translation>请填写匹配关键词和参考答案</translation>
    </message>
    <message id="knowledge_import_review_error">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="knowledge_import_review_saved">
        <source>Knowledge candidates saved</source>
        <translation>候选知识已保存</translation>
    </message>
    <message id="knowledge_import_review_save_failed">
        <source>Failed to save knowledge candidates. Try again.</source>
        <translation>候选知识保存失败，请重试</translation>
    </message>
    <!-- end of knowledge import -->
    <!-- knowledge base screens -->
    <message id="knowledge_base_title">
        <source>Knowledge base</source>
        <translation>知识库</translation>
    </message>
    <message id="knowledge_base_add_manually">
        <source>Add manually</source>
        <translation>手动添加</translation>
    </message>
    <message id="knowledge_base_items_heading">
        <source>Knowledge item</source>
        <translation>知识条目</translation>
    </message>
    <message id="knowledge_base_empty">
        <source>No knowledge items yet</source>
        <translation>还没有知识条目</translation>
    </message>
    <message id="knowledge_base_count">
        <source>%1 records</source>
        <translation>%1 条</translation>
    </message>
    <message id="knowledge_base_more">
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message id="knowledge_base_delete">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="knowledge_base_delete_message">
        <source>Are you sure you want to delete this item?</source>
        <translation>确定要删除这个知识条目吗？</translation>
    </message>
    <message id="knowledge_base_error">
        <source>An error occurred, please try again later.</source>
        <translation>出错了，请稍后再试。</translation>
    </message>
    <message id="knowledge_base_add_item">
        <source>Add knowledge item</source>
        <translation>添加知识条目</translation>
    </message>
    <message id="knowledge_base_item_title">
        <source>Knowledge item</source>
        <translation>知识条目</translation>
    </message>
    <message id="knowledge_base_item_edit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="knowledge_base_item_keywords">
        <source>Matching keywords</source>
        <translation>匹配关键词</translation>
    </message>
    <message id="knowledge_base_item_keywords_hint">
        <source>e.g. recommendation system cold start</source>
        <translation>例如：推荐系统 冷启动 怎么解决</translation>
    </message>
    <message id="knowledge_base_item_keywords_guidance">
        <source>Use project names, tech stacks, experience keywords, and follow-up angles; full questions also work.</source>
        <translation>写项目名、技术栈、经历关键词和追问方向；也可以写完整问题。</translation>
    </message>
    <message id="knowledge_base_item_answer">
        <source>Reference answer</source>
        <translation>参考答案</translation>
    </message>
    <message id="knowledge_base_item_answer_hint">
        <source>Include key facts, reasoning, examples, and citeable details.</source>
        <translation>写高质量参考答案，包含关键事实、思路、案例和可引用细节。</translation>
    </message>
    <message id="knowledge_base_item_answer_guidance">
        <source>The AI will use it after a keyword match and apply the current answer style.</source>
        <translation>AI 会在匹配后结合当前回答风格使用。</translation>
    </message>
    <message id="knowledge_base_item_missing">
        <source>Enter matching keywords and a reference answer</source>
        <translation>请填写匹配关键词和参考答案</translation>
    </message>
    <message id="knowledge_base_item_saved">
        <source>Updated successfully</source>
        <translation>更新成功</translation>
    </message>
    <!-- end of knowledge base screens -->
</context>
</TS>

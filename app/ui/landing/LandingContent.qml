import QtQml

// What the landing page presents, in the language shown: the supported platforms, the core
// features, the users' voices and the figures.
QtObject {
    readonly property var platformLogos: ["qrc:/assets/platforms/dingtalk.png", "qrc:/assets/platforms/tencent-meeting.png", "qrc:/assets/platforms/feishu.png", "qrc:/assets/platforms/zoom.png", "qrc:/assets/platforms/teams.png", "qrc:/assets/platforms/google-meet.png"]

    readonly property var features: [
        {
            "number": "01",
            //% "AI Interview Copilot"
            "title": qsTrId("landing_feature_copilot_title"),
            //% "Real-time insights, tailored advice, instant feedback"
            "description": qsTrId("landing_feature_copilot_description")
        },
        {
            "number": "02",
            //% "Resume Builder"
            "title": qsTrId("landing_feature_resume_title"),
            //% "Create and manage multiple resumes, support PDF/DOCX import"
            "description": qsTrId("landing_feature_resume_description")
        }
    ]

    readonly property var voices: [
        {
            //% "Mobile App Developer - Apple"
            "role": qsTrId("landing_voice_mobile_role"),
            //% "24K/mo"
            "pay": qsTrId("landing_voice_mobile_pay"),
            "avatar": "qrc:/assets/avatars/frontend.png",
            //% "Couldn't be bothered hooking up a laptop for the video round—just propped my phone in auto mode, glanced at the keywords and picked it right up. Smooth the whole way through."
            "quote": qsTrId("landing_voice_mobile_quote")
        },
        {
            //% "Backend Engineer - TikTok"
            "role": qsTrId("landing_voice_backend_role"),
            //% "35K/mo"
            "pay": qsTrId("landing_voice_backend_pay"),
            "avatar": "qrc:/assets/avatars/java.png",
            //% "The system-design rounds really grilled me. It doesn't answer for you—it just flags which trade-offs are easy to miss, and you carry the thread yourself. The direction was always on point."
            "quote": qsTrId("landing_voice_backend_quote")
        },
        {
            //% "Product Manager - Amazon"
            "role": qsTrId("landing_voice_pm_role"),
            //% "20K/mo"
            "pay": qsTrId("landing_voice_pm_pay"),
            "avatar": "qrc:/assets/avatars/pm.png",
            //% "I was unsure going into the PM loop. When they dug into methodology and how I'd break down requirements, it slipped me a thread in real time and I framed it around projects I'd actually shipped. Once it flowed, I felt steady."
            "quote": qsTrId("landing_voice_pm_quote")
        }
    ]

    readonly property var figures: [
        {
            "figure": "30K+",
            //% "Offers"
            "caption": qsTrId("landing_figure_offers")
        },
        {
            "figure": "95%",
            //% "Satisfaction rate"
            "caption": qsTrId("landing_figure_satisfaction")
        },
        {
            "figure": "20+",
            //% "Languages"
            "caption": qsTrId("landing_figure_languages")
        }
    ]
}

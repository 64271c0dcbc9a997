#include "interview_session_script.h"

#include <nlohmann/json.hpp>

#include <array>

namespace vantoro::sandbox::interview_session_script {

namespace {

using Json = nlohmann::ordered_json;

// One server message: the fields it sets on the message with that id.
struct Step {
    const char* id;
    const char* field;
    const char* text;
};

// Fields grow with each frame of the same message: the app keeps the latest text.
constexpr std::array kSteps{
    Step{"interviewer-1", "sound", "你好，欢迎参加今天的面试。"},
    Step{"interviewer-1", "sound", "你好，欢迎参加今天的面试。先请你简单介绍一下自己。"},
    Step{"qa-1", "question", "请简单介绍一下你自己。"},
    Step{"qa-1", "answer", "面试官您好，我叫林晨，"},
    Step{"qa-1", "answer",
         "面试官您好，我叫林晨，有四年后端开发经验，最近在 Harbor Labs 负责支付服务的设计与稳定性建设。"},
    Step{"candidate-1", "microphone", "面试官您好，我叫林晨，有四年后端开发经验。"},
    Step{"interviewer-2", "sound", "好的。你在项目里是怎么保证服务高可用的？"},
    Step{"qa-2", "question", "你在项目中如何保证服务的高可用？"},
    Step{"qa-2", "answer", "主要从三方面入手：多可用区部署，配合健康检查自动摘除故障实例；"},
    Step{"qa-2", "answer",
         "主要从三方面入手：多可用区部署，配合健康检查自动摘除故障实例；核心链路做限流、熔断和降级；"
         "再通过压测和故障演练持续验证。"},
    Step{"candidate-2", "microphone", "主要从三方面入手，多可用区部署……"},
};

QString serverFrame(const Json& data)
{
    return QString::fromStdString(Json{{"code", 0}, {"msg", "ok"}, {"data", data}}.dump());
}

} // namespace

std::size_t stepsDue(qint64 audioMs)
{
    return audioMs <= 0 ? 0 : static_cast<std::size_t>(audioMs / kAudioMsPerStep);
}

QString frame(std::size_t step)
{
    const Step& scripted = kSteps.at(step % kSteps.size());
    const std::size_t round = step / kSteps.size() + 1;
    const Json data{{"id", std::string(scripted.id) + "-round-" + std::to_string(round)},
                    {scripted.field, scripted.text}};
    return serverFrame(data);
}

std::size_t stepsPerRound()
{
    return kSteps.size();
}

QStringList typedQuestionFrames(int number, const QString& question)
{
    const std::string id = "typed-" + std::to_string(number);
    return {
        serverFrame({{"id", id}, {"question", question.toStdString()}}),
        serverFrame({{"id", id}, {"answer", "这是对你输入的问题的示例回答：先给出结论，再用一个项目里的例子说明。"}}),
    };
}

QString cutFrame(const QString& id)
{
    return serverFrame({{"id", id.toStdString()}, {"answer", "（已按你的要求停止作答）"}});
}

} // namespace vantoro::sandbox::interview_session_script

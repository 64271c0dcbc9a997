/*
 * Holds a fixed interview as a table of steps and turns a step number into the JSON text of one
 * server frame. The caller converts the audio heard so far into a number of due steps, then asks
 * for the frames it has not yet sent. Nothing here keeps state: the step, session and question
 * numbers all come from the caller. The table repeats without end, and the ids built from those
 * numbers keep the rounds and sessions apart.
 */
#include "interview_session_script.h"

#include <nlohmann/json.hpp>

#include <array>

namespace vantoro::sandbox::interview_session_script {

namespace {

using Json = nlohmann::ordered_json;

// One server message: the fields it sets on the message with that id, and the translation
// that goes with the field where the server translates it (the interviewer's words and the
// questions), sent only to sessions that name a translation target.
struct Step {
    const char* id;
    const char* field;
    const char* text;
    // Stays null for answers and the candidate's words, which are sent without a translation even
    // when the session asked for one.
    const char* translation = nullptr;
};

// Fields grow with each frame of the same message: the app keeps the latest text.
constexpr std::array kSteps{
    Step{"interviewer-1", "sound", "你好，欢迎参加今天的面试。", "Hello, welcome to today's interview."},
    Step{"interviewer-1", "sound", "你好，欢迎参加今天的面试。先请你简单介绍一下自己。",
         "Hello, welcome to today's interview. Please start by briefly introducing yourself."},
    Step{"qa-1", "question", "请简单介绍一下你自己。", "Please briefly introduce yourself."},
    Step{"qa-1", "answer", "面试官您好，我叫林晨，"},
    Step{"qa-1", "answer",
         "面试官您好，我叫林晨，有四年后端开发经验，最近在 Harbor Labs 负责支付服务的设计与稳定性建设。"},
    Step{"candidate-1", "microphone", "面试官您好，我叫林晨，有四年后端开发经验。"},
    Step{"interviewer-2", "sound", "好的。你在项目里是怎么保证服务高可用的？",
         "Good. How did you keep your services highly available in your projects?"},
    Step{"qa-2", "question", "你在项目中如何保证服务的高可用？",
         "How do you ensure high availability of services in your projects?"},
    Step{"qa-2", "answer", "主要从三方面入手：多可用区部署，配合健康检查自动摘除故障实例；"},
    Step{"qa-2", "answer",
         "主要从三方面入手：多可用区部署，配合健康检查自动摘除故障实例；核心链路做限流、熔断和降级；"
         "再通过压测和故障演练持续验证。"},
    Step{"candidate-2", "microphone", "主要从三方面入手，多可用区部署……"},
    Step{"interviewer-3", "sound", "最后一个问题：你会怎么估算一个接口需要多少实例？",
         "Last question: how would you estimate how many instances an endpoint needs?"},
    Step{"qa-3", "question", "如何估算一个接口需要的实例数？",
         "How do you estimate the number of instances an endpoint needs?"},
    Step{"qa-3", "answer",
         "**结论**：按峰值 QPS 和单实例能力估算，再留出余量。\n\n"
         "1. 峰值 QPS 约为 $Q = \\frac{N \\times r}{T}$，其中 $N$ 为日活、$r$ 为人均请求数；\n"},
    Step{"qa-3", "answer",
         "**结论**：按峰值 QPS 和单实例能力估算，再留出余量。\n\n"
         "1. 峰值 QPS 约为 $Q = \\frac{N \\times r}{T}$，其中 $N$ 为日活、$r$ 为人均请求数；\n"
         "2. 实例数取 $n = \\left\\lceil \\frac{Q}{q} \\right\\rceil \\times 1.5$，$q$ 是*压测*得到的单实例上限；\n"
         "3. 延迟抖动看标准差 $\\sigma = \\sqrt{\\frac{1}{n}\\sum_{i=1}^{n}(x_i-\\bar{x})^2}$。\n\n"
         "- 连接池上限：`max_connections = 512`\n"
         "- 扩容阈值：CPU 超过 *70%* 持续五分钟\n\n"
         "```go\nfunc replicas(q, per float64) int {\n\treturn int(math.Ceil(q / per * 1.5))\n}\n```\n\n"
         "两个机房的流量分配矩阵：\n\n"
         "$$\\begin{pmatrix} 0.6 & 0.4 \\\\ 0.3 & 0.7 \\end{pmatrix}$$"},
    Step{"candidate-3", "microphone", "我会先按峰值 QPS 估算，再用压测结果确定单实例能力。"},
};

// Wraps the data in the success envelope, with code 0 and msg "ok".
QString serverFrame(const Json& data)
{
    return QString::fromStdString(Json{{"code", 0}, {"msg", "ok"}, {"data", data}}.dump());
}

} // namespace

std::size_t stepsDue(qint64 audioMs)
{
    // Rounds down: 1499 ms gives 0 steps, 1500 ms gives 1 and 4000 ms gives 2. The guard keeps a
    // negative amount from becoming a huge unsigned count.
    return audioMs <= 0 ? 0 : static_cast<std::size_t>(audioMs / kAudioMsPerStep);
}

QString frame(std::size_t step, bool translating, std::size_t session)
{
    const Step& scripted = kSteps.at(step % kSteps.size());
    // Rounds count from 1. The table has 16 steps, so step 15 is the last of round 1, and step 16
    // is the first entry again with the id "interviewer-1-round-2", or
    // "interviewer-1-session-2-round-2" in the second session.
    const std::size_t round = step / kSteps.size() + 1;
    // A session started again on the same screen adds its messages under the earlier ones.
    const std::string sessionPart = session > 1 ? "-session-" + std::to_string(session) : std::string();
    Json data{{"id", std::string(scripted.id) + sessionPart + "-round-" + std::to_string(round)},
              {scripted.field, scripted.text}};
    if (translating && scripted.translation)
        data[std::string(scripted.field) + "_translation"] = scripted.translation;
    return serverFrame(data);
}

std::size_t stepsPerRound()
{
    return kSteps.size();
}

QStringList typedQuestionFrames(int number, const QString& question)
{
    // The question and its answer share one id, so they belong to the same message. The "typed-"
    // prefix keeps it apart from the scripted ids.
    const std::string id = "typed-" + std::to_string(number);
    return {
        serverFrame({{"id", id}, {"question", question.toStdString()}}),
        serverFrame({{"id", id}, {"answer", "这是对你输入的问题的示例回答：先给出结论，再用一个项目里的例子说明。"}}),
    };
}

QString cutFrame(const QString& id)
{
    // The id goes back exactly as it was received, round and session parts included, so that the
    // text lands on the message that was cut.
    return serverFrame({{"id", id.toStdString()}, {"answer", "（已按你的要求停止作答）"}});
}

} // namespace vantoro::sandbox::interview_session_script

/*
 * Builds the canned resume data the sandbox shows: titles, filled and empty documents as ordered
 * JSON, and an avatar picture. A variant number selects a person from a fixed table, and the title
 * and the document share that lookup, so the same number gives a matching pair. Nothing is kept
 * between calls, so each result is a fresh value the caller owns.
 */
#include "sandbox_resume_documents.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <array>

namespace vantoro::sandbox {

namespace {

using Json = nlohmann::ordered_json;

struct Person {
    const char* name;
    const char* email;
    const char* company;
    const char* position;
    const char* school;
    const char* degree;
    // A Chinese resume titles its sections in Chinese; the others keep the default titles.
    bool chinese;
};

// The order is part of the behaviour: the index here is what a variant number selects, so
// reordering entries changes which person a given number yields.
constexpr std::array kPeople{
    Person{"林晨", "lin.chen@example.com", "港湾科技", "后端工程师", "复旦大学", "计算机科学 学士", true},
    Person{"Mia Zhou", "mia.zhou@example.com", "Northwind Labs", "Product manager", "Zhejiang University",
           "MSc Information Systems", false},
    Person{"王一帆", "yifan.wang@example.com", "云帆数据", "数据分析师", "南京大学", "统计学 硕士", true},
};

// Wraps round the table, so any non-negative variant is valid: with three people, variant 4 gives
// 4 % 3 = 1, the second entry. The remainder is below the table's size, so at() does not throw.
const Person& personOf(int variant)
{
    return kPeople.at(static_cast<std::size_t>(variant) % kPeople.size());
}

} // namespace

std::string sandboxResumeTitle(int variant)
{
    const Person& person = personOf(variant);
    // Counts full passes through the table so repeated people still get distinct titles. Variants
    // 0 to 2 have no suffix, variant 3 is the first person again with " v2", and variant 6 gets "
    // v3".
    const auto round = static_cast<std::size_t>(variant) / kPeople.size();
    return std::string(person.name) + " · " + person.position + (round > 0 ? " v" + std::to_string(round + 1) : "");
}

Json sandboxResumeDocument(int variant, const std::string& avatarUrl)
{
    const Person& person = personOf(variant);
    // Brace lists of key and value pairs become JSON objects, while the repeated sections use
    // Json::array so that they stay arrays even with one entry, as in education. Ordered JSON
    // keeps the keys in the order written, which is also the order a dump shows them in.
    return {
        {"metadata",
         person.chinese ? Json{{"personal_info_section_title", "个人信息"},
                               {"professional_experience_section_title", "工作经历"},
                               {"education_section_title", "教育经历"},
                               {"projects_section_title", "项目经历"}}
                        : Json()},
        {"personal_info",
         {{"avatar", avatarUrl},
          {"name", person.name},
          {"phone", "13800000000"},
          {"email", person.email},
          {"other", "上海 · 可随时到岗"}}},
        {"professional_experience",
         Json::array({{{"company", person.company},
                       {"position", person.position},
                       {"duration", "2022.07 - 至今"},
                       {"location", "上海"},
                       {"description", "负责支付链路的服务拆分与稳定性建设，接口 P99 延迟从 420 ms 降到 120 ms。"}},
                      {{"company", "Harbor Labs"},
                       {"position", "Intern"},
                       {"duration", "2021.06 - 2021.09"},
                       {"location", "Hangzhou"},
                       {"description", "Built the internal metrics dashboard used by three teams."}}})},
        {"education",
         Json::array({{{"institution", person.school},
                       {"location", "上海"},
                       {"degree_program", person.degree},
                       {"duration", "2018 - 2022"},
                       {"description", "GPA 3.7/4.0，校级奖学金两次。"}}})},
        {"projects",
         Json::array({{{"name", "订单对账平台"},
                       {"role", "负责人"},
                       {"duration", "2023.03 - 2023.12"},
                       {"location", "上海"},
                       {"description", "设计增量对账方案，日处理 2,000 万笔订单，差错率降至万分之一以下。"}},
                      {{"name", "Open-source log shipper"},
                       {"role", "Maintainer"},
                       {"duration", "2020 - 2022"},
                       {"location", "Remote"},
                       {"description", "A small agent that ships logs over HTTP with back-pressure."}}})},
        {"custom_sections",
         Json::array({{{"section_title", "专业技能"}, {"section_content", "Go、Java、MySQL、Redis、Kafka、Kubernetes"}},
                      {{"section_title", "证书与语言"}, {"section_content", "英语六级；AWS Certified Developer"}}})},
    };
}

Json emptyResumeDocument()
{
    // Keeps the same six top-level keys as the filled document. Sections without entries are empty
    // arrays rather than null, and metadata is null, as it is for people who keep the default
    // titles.
    return {
        {"metadata", nullptr},
        {"personal_info", {{"avatar", ""}, {"name", ""}, {"phone", ""}, {"email", ""}, {"other", ""}}},
        {"professional_experience", Json::array()},
        {"education", Json::array()},
        {"projects", Json::array()},
        {"custom_sections", Json::array()},
    };
}

QByteArray sandboxAvatarPng()
{
    QImage picture(96, 96, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(0x3d, 0x7e, 0xf0));
    {
        // The inner scope ends the painter before the image is encoded, so all drawing is finished
        // by the time save reads the pixels.
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xf4, 0xf7, 0xfd));
        painter.drawEllipse(QRectF(30, 16, 36, 36));
        // Both ellipses are centred on x = 48. This one reaches down to y = 118 on a 96 pixel
        // image, so its lower part is clipped and it reads as shoulders.
        painter.drawEllipse(QRectF(14, 58, 68, 60));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file extension to infer it from.
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace vantoro::sandbox

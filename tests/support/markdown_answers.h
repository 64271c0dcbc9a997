#pragma once

#include <QString>

namespace vantoro::test {

// `piece` repeated, cut to `length` characters.
inline QString filled(const QString& piece, qsizetype length)
{
    return piece.repeated(length / piece.size() + 1).left(length);
}

// An ordinary answer of about `length` characters, dense with code, emphasis, links and
// autolinks: long numbered and nested lists of rich items, and long paragraphs.
inline QString denseAnswer(qsizetype length)
{
    QString answer;
    for (int part = 0; answer.size() < length; ++part) {
        answer += u"## 第 %1 部分\n\n"_qs.arg(part);
        for (int item = 1; item <= 40; ++item)
            answer += u"%1. **要点**：调用 `fetch_%1()` 与 `retry()`，见 [文档](https://example.com/%1) 和 *注意*。\n"_qs
                          .arg(item);
        answer += u"\n"_qs;
        for (int item = 0; item < 40; ++item)
            answer += u"- `GET /api/v%1` — 返回 **JSON**，另见 www.example.com\n  - 子项 `x_%1` _强调_\n"_qs.arg(item);
        answer += u"\n```cpp\nint main() { return 0; }\n```\n\n"_qs;
        answer += filled(u"使用 `std::move` 与 **RAII** 管理资源，参见 [链接](http://a.b)。\n"_qs, 2400) + u"\n\n"_qs;
    }
    return answer;
}

} // namespace vantoro::test

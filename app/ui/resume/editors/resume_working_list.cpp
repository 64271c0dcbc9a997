/*
 * Holds the editor's items and keeps the selection valid through every change. Changing methods
 * report whether anything happened, which lets callers skip needless updates.
 */
#include "ui/resume/editors/resume_working_list.h"

#include <algorithm>

namespace vantoro {

ResumeWorkingList::ResumeWorkingList(QList<QStringList> items, qsizetype fieldCount, Emptiness emptiness)
    : m_items(std::move(items))
    , m_fieldCount(fieldCount)
    , m_emptiness(emptiness)
{
    if (m_items.isEmpty() && m_emptiness == Emptiness::keepsOneItem)
        m_items.append(emptyItem());
}

void ResumeWorkingList::append()
{
    m_items.append(emptyItem());
    m_selected = m_items.size() - 1;
}

bool ResumeWorkingList::remove(qsizetype index)
{
    if (index < 0 || index >= m_items.size())
        return false;
    m_items.removeAt(index);
    if (m_items.isEmpty() && m_emptiness == Emptiness::keepsOneItem)
        m_items.append(emptyItem());
    // With three items and 2 selected, removing one leaves positions 0 to 1, so the selection
    // becomes 1. For an emptied list the inner max turns -1 into 0, keeping the clamp's bounds in
    // order.
    m_selected = std::clamp<qsizetype>(m_selected, 0, std::max<qsizetype>(0, m_items.size() - 1));
    return true;
}

bool ResumeWorkingList::select(qsizetype index)
{
    if (index < 0 || index >= m_items.size() || index == m_selected)
        return false;
    m_selected = index;
    return true;
}

bool ResumeWorkingList::setText(qsizetype index, qsizetype field, const QString& text)
{
    if (index < 0 || index >= m_items.size() || field < 0 || field >= m_fieldCount)
        return false;
    QStringList& texts = m_items[index];
    // An item may come with fewer texts than there are fields. With two texts and four fields, it
    // is padded to four before field 3 is read.
    while (texts.size() < m_fieldCount)
        texts.append(QString());
    if (texts[field] == text)
        return false;
    texts[field] = text;
    return true;
}

QStringList ResumeWorkingList::emptyItem() const
{
    QStringList texts;
    texts.reserve(m_fieldCount);
    for (qsizetype field = 0; field < m_fieldCount; ++field)
        texts.append(QString());
    return texts;
}

} // namespace vantoro

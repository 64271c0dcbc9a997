/*
 * Stores new content and emits changed, but stays silent when nothing differs.
 */
#include "ui/update/installer_update_body.h"

namespace vantoro {

void InstallerUpdateBody::show(const InstallerUpdateBodyContent& content)
{
    if (content == m_content)
        return;
    m_content = content;
    emit changed();
}

} // namespace vantoro

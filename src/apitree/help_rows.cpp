// SPDX-License-Identifier: GPL-3.0-or-later
#include "apitree/help_rows.h"

#include "apitree/help_database.h"

namespace rv::apitree {

HelpRows::HelpRows(QStringList columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

const QVariantList& HelpRows::CurrentRow() const {
    if (Eof())
        throw DatabaseError(QStringLiteral("The query has no current row"));
    return m_rows[m_current];
}

QVariant HelpRows::Field(int position) const {
    const QVariantList& row = CurrentRow();
    if (position < 0 || position >= row.size())
        throw DatabaseError(QStringLiteral("Field %1 not found").arg(position));
    return row[position];
}

QVariant HelpRows::Field(QStringView column) const {
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return Field(i);
    throw DatabaseError(QStringLiteral("Field '%1' not found").arg(column));
}

QString HelpRows::FieldText(const QVariant& value) {
    return value.isValid() ? value.toString() : QString();
}

} // namespace rv::apitree

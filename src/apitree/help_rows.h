// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows a help database query returned: read once, row by row, fields by column name or by
// position, and moved back to the first row where a page reads them twice.

#include <QStringList>
#include <QVariant>

#include <vector>

namespace rv::apitree {

class HelpRows {
public:
    HelpRows() = default;
    HelpRows(QStringList columns, std::vector<QVariantList> rows);

    bool Eof() const { return m_current >= m_rows.size(); }
    void Next() { ++m_current; }
    void First() { m_current = 0; }
    bool IsEmpty() const { return m_rows.empty(); }
    int RowCount() const { return int(m_rows.size()); }

    // A field of the current row; Null reads as an invalid QVariant. A column that the select
    // list lacks, or reading past the last row, raises EDatabaseError.
    QVariant Field(int position) const;
    QVariant Field(QStringView column) const; // the first column of that name, any letter case

    bool IsNull(QStringView column) const { return !Field(column).isValid(); }
    // Null as the empty string.
    QString Text(QStringView column) const { return FieldText(Field(column)); }
    QString Text(int position) const { return FieldText(Field(position)); }
    // Yes/No fields: anything but zero is Yes (Jet stores Yes as -1).
    bool Flag(QStringView column) const { return Field(column).toLongLong() != 0; }
    int Integer(QStringView column) const { return Field(column).toInt(); }
    int Integer(int position) const { return Field(position).toInt(); }

    static QString FieldText(const QVariant& value);

private:
    const QVariantList& CurrentRow() const;

    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    std::size_t m_current = 0;
};

} // namespace rv::apitree

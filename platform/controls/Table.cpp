#include <QHeaderView>
#include <QTableWidget>

#include "platform/controls/Controls.h"
#include "platform/pmwin.h"
#include "platform/text/Text.h"
#include "platform/win/Builtins.h"
#include "platform/win/Registry.h"

namespace {

constexpr int CellPadding = 6;

QTableWidget* TableOf(Window& self)
{
    return qobject_cast<QTableWidget*>(self.widget.data());
}

QStringList Cells(PCSZ text)
{
    return FromProgramText(text ? text : "").split(QLatin1Char('\t'));
}

// The columns start as wide as their headings; rows widen them.
void SetHeadings(QTableWidget& table, const QStringList& headings)
{
    table.setColumnCount(static_cast<int>(headings.size()));
    table.setHorizontalHeaderLabels(headings);
    const QFontMetrics metrics = table.horizontalHeader()->fontMetrics();
    for (int c = 0; c < headings.size(); c++)
        table.setColumnWidth(c, metrics.horizontalAdvance(headings[c]) + 3 * CellPadding);
}

void ShowHeadings(Window& self)
{
    QTableWidget* table = TableOf(self);
    if (!table)
        return;
    SetHeadings(*table, Cells(self.text.c_str()));
}

QWidget* CreateTable(Window& self, const void*, const PRESPARAMS*)
{
    auto* table = new QTableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setVisible(false);
    // Rows as high as a line of text, so that a table of figures reads as one.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    table->setFocusPolicy(ControlFocusPolicy(self, true));
    SetHeadings(*table, Cells(self.text.c_str()));
    return table;
}

MRESULT InsertRow(QTableWidget& table, LONG index, PCSZ text)
{
    const int rows = table.rowCount();
    const int row = index < 0 || index > rows ? rows : static_cast<int>(index);
    table.insertRow(row);
    const QStringList cells = Cells(text);
    for (int c = 0; c < cells.size() && c < table.columnCount(); c++) {
        auto* item = new QTableWidgetItem(cells[c]);
        // Figures line up on the right, as in any table of numbers.
        bool number = false;
        cells[c].toDouble(&number);
        if (number)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table.setItem(row, c, item);
        // A column widens to its new cell; measuring the whole column at
        // every row would make filling a table slow in its length.
        const int wanted = table.fontMetrics().horizontalAdvance(cells[c]) + 2 * CellPadding;
        if (wanted > table.columnWidth(c))
            table.setColumnWidth(c, wanted);
    }
    return MRFROMLONG(row);
}

MRESULT TableProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2)
{
    Window* w = WindowFromHandle(hwnd);
    QTableWidget* table = w ? TableOf(*w) : nullptr;
    if (!table)
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
    case LM_INSERTITEM:
        return InsertRow(*table, static_cast<LONG>(LONGFROMMP(mp1)), static_cast<PCSZ>(PVOIDFROMMP(mp2)));
    case LM_DELETEALL:
        table->setRowCount(0);
        return MRFROMLONG(TRUE);
    case LM_QUERYITEMCOUNT:
        return MRFROMLONG(table->rowCount());
    default:
        return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void RegisterTableClass()
{
    RegisterBuiltinClassWithText(WC_TABLE, CreateTable, TableProc, ShowHeadings);
}

/*
 * Helpers for the menu tests. ShowTestList loads plain strings into a MenuClass as records of
 * o.fields fields and opens the list on glListBaseForm under TestListProc. RouteListEvents
 * registers a handler for that procedure, which passes the form's key, label and image events back
 * to the same menu's handlers. HeightForRows gives the list height needed for a given number of
 * rows, and NumberedItems builds item texts that sort in number order.
 */
#include "tests/menu/MenuFixture.h"

#include "framework/FormProcedure.h"
#include "framework/TForm.h"
#include "framework/WheelHook.h"
#include "services/Numbers.h"
#include "services/TextMeasure.h"

void ShowTestList(MenuClass& menu, const QStringList& items, const ListOptions& o)
{
    // A ceiling division: 5 items in 2 fields give (5 + 1) / 2 = 3 records, and no items give 0.
    const int records = items.isEmpty() ? 0 : static_cast<int>((items.size() + o.fields - 1) / o.fields);
    menu.UnLoadMenuClass();
    menu.SetMenuCommonData("MENU", static_cast<qint16>(o.fields), records, 0, 0, 12632256, 0, 14606046, 16777215,
                           9181192, "ARIAL", o.fontSize, "ARIAL", 8, "1", "1", o.gap, o.findAs);
    // A positive o.fieldWidth is used as given; otherwise 20 is taken off the width and the rest
    // is shared out, so a width of 420 with 2 fields gives 200 each.
    const int fieldWidth = o.fieldWidth > 0 ? o.fieldWidth : (o.width - 20) / o.fields;
    // Only the first field gets the title.
    for (int f = 0; f < o.fields; ++f)
        menu.SetMenuFldData(static_cast<qint16>(f), static_cast<qint16>(fieldWidth), f == 0 ? o.title : "", 0,
                            o.dataType, "", 0, 0);
    // The row data gets one empty string after the items, so it is one entry longer than items.
    menu.SetMenuFldRowData(items + QStringList{QString()});
    menu.GetMenu(TestListProc, 10, 10, o.width, o.height, o.inputBox, 300, 10, 150, 0, 1, o.showTitles, 8816520,
                 14606046, 12632256, 20, 1, 0, 0, 1, o.promptOnCell, 0, o.defaultSearch, 0, 0, o.iconType, 0, "",
                 o.hover, o.dataEntry, o.thumbnails, o.hideFolders, 0, glListBaseForm);
}

void RouteListEvents(MenuClass& menu)
{
    // The lambda captures menu by reference, so the menu must outlive any event sent to
    // TestListProc. Event names that are not listed are ignored.
    FormRegistry::Register(FormType::TForm, {TestListProc},
                           [&menu](const QString& e, int i, int b, int k, int s, double x, double y, qint32, qint32) {
                               if (e == "Text1KeyDown")
                                   menu.GetMenu_KeyDown(i, k, s);
                               else if (e == "Text1KeyChange")
                                   menu.GetMenu_KeyChange(i);
                               else if (e == "Label1MouseDown")
                                   menu.GetMenuProc_Label1_MouseDown(i, b, s, x, y);
                               else if (e == "Label1MouseMove")
                                   menu.GetMenuProc_Label1_MouseMove(i, b, s, x, y);
                               else if (e == "Label2MouseDown")
                                   menu.GetMenuProc_LABEL2_MouseDown(i, b, s, x, y);
                               else if (e == "Label2MouseUp")
                                   menu.GetMenuProc_LABEL2_MouseUp(i, b, s, x, y);
                               else if (e == "Image3MouseDown")
                                   menu.GetMenuProc_Image3_MouseDown(i, b, s, x, y);
                               else if (e == "Image3MouseUp")
                                   menu.GetMenuProc_Image3_MouseUp(i, b, s, x, y);
                               else if (e == "Label3MouseDown")
                                   menu.GetMenuProc_LABEL3_MouseDown(i, b, s, x, y);
                               else if (e == "Label3MouseMove")
                                   menu.GetMenuProc_LABEL3_MouseMove(i, b, s, x, y);
                               else if (e == "Label3MouseUp")
                                   menu.GetMenuProc_LABEL3_MouseUp(i, b, s, x, y);
                           });
}

double HeightForRows(int rows, const ListOptions& o)
{
    const int title = o.showTitles ? RoundToInt(MeasureLineHeight(nullptr, "ARIAL", 8, "1") + 3) : 0;
    const int row = RoundToInt(MeasureLineHeight(nullptr, "ARIAL", o.fontSize, "1"));
    // Worked example: if the title line measures 16, a row measures 14 and the gap is 2, then 10
    // rows give 16 + 30 + 10 × (14 + 2) + 1 = 207.
    return (o.showTitles ? title + 30 : 0) + rows * (row + o.gap) + 1;
}

QStringList NumberedItems(int count)
{
    QStringList items;
    // Numbers are padded to six digits, so 42 becomes "Item 000042" and text order matches number
    // order.
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral("Item %1").arg(i, 6, 10, QChar('0')));
    return items;
}

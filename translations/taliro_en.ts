<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="bg_BG">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Taliro е продукт на Velmora Software Solutions. Всички права запазени. Програмата се предоставя такава, каквато е, без каквито и да е гаранции.</source>
        <translation>Taliro is a product of Velmora Software Solutions. All rights reserved. The program is provided as is, without any warranty.</translation>
    </message>
</context>
<context>
    <name>AmountFilter</name>
    <message>
        <source>Моля, въведете число.</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>AmountFilterDlg</name>
    <message>
        <source>филтриране по сума</source>
        <translation>filter by amount</translation>
    </message>
    <message>
        <source>суми в размер на:</source>
        <translation>amounts of:</translation>
    </message>
    <message>
        <source>толеранс ±</source>
        <translation>tolerance ±</translation>
    </message>
    <message>
        <source>търси и в левовата равностойност</source>
        <translation>search the BGL equivalent too</translation>
    </message>
    <message>
        <source>филтрирай</source>
        <translation>filter</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>BackupCommands</name>
    <message>
        <source>Не е указана промяна в директорията.</source>
        <translation>No change of the folder was given.</translation>
    </message>
</context>
<context>
    <name>BackupWriter</name>
    <message>
        <source>Няма достатъчно памет.</source>
        <translation>Not enough memory.</translation>
    </message>
</context>
<context>
    <name>BaseKeeper</name>
    <message>
        <source>Версията за бъдещо сливане не е запазена: </source>
        <translation>The version for a later merge was not kept: </translation>
    </message>
</context>
<context>
    <name>BudgetsDlg</name>
    <message>
        <source>година</source>
        <translation>year</translation>
    </message>
    <message>
        <source>месец</source>
        <translation>month</translation>
    </message>
    <message>
        <source>бюджети</source>
        <translation>budgets</translation>
    </message>
    <message>
        <source>Бюджет на категория (с подкатегориите ѝ) на месец или на година, в %1:</source>
        <translation>Budget per category (with its subcategories) per month or per year, in %1:</translation>
    </message>
    <message>
        <source>бюджети по категории</source>
        <translation>budgets by category</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>разход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>на</source>
        <translation>per</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>на месец</source>
        <translation>per month</translation>
    </message>
    <message>
        <source>на година</source>
        <translation>per year</translation>
    </message>
    <message>
        <source>период на бюджета за разходи</source>
        <translation>period of the expense budget</translation>
    </message>
    <message>
        <source>период на бюджета за приходи</source>
        <translation>period of the income budget</translation>
    </message>
    <message>
        <source>разход (%1):</source>
        <translation>expense (%1):</translation>
    </message>
    <message>
        <source>приход (%1):</source>
        <translation>income (%1):</translation>
    </message>
    <message>
        <source>Бюджет за разходите в категорията; празно или 0: без бюджет ...</source>
        <translation>Budget for the expenses of the category; empty or 0: no budget ...</translation>
    </message>
    <message>
        <source>Очакван приход в категорията; празно или 0: без бюджет ...</source>
        <translation>Income expected in the category; empty or 0: no budget ...</translation>
    </message>
    <message>
        <source>съхрани</source>
        <translation>save</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>няма категории</source>
        <translation>no categories</translation>
    </message>
    <message>
        <source>Сумата на бюджета трябва да е число, по-голямо от 0.00 и не по-голямо от 1000000000000.00.</source>
        <translation>A budget must be a number above 0.00 and not above 1000000000000.00.</translation>
    </message>
    <message>
        <source>Бюджети</source>
        <translation>Budgets</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Калкулаторът не беше открит. Моля, инсталирайте го.</source>
        <translation>No calculator was found. Please install one.</translation>
    </message>
    <message>
        <source>Липсваща програма</source>
        <translation>Missing program</translation>
    </message>
</context>
<context>
    <name>CamtStatement</name>
    <message>
        <source>ред </source>
        <translation>line </translation>
    </message>
    <message>
        <source>елемент </source>
        <translation>element </translation>
    </message>
    <message>
        <source>: не е извлечение camt.053 (липсва Document/BkToCstmrStmt)</source>
        <translation>: not a camt.053 statement (Document/BkToCstmrStmt is missing)</translation>
    </message>
    <message>
        <source>няма дата (BookgDt или ValDt)</source>
        <translation>no date (BookgDt or ValDt)</translation>
    </message>
    <message>
        <source>сумата (Amt) не може да бъде прочетена</source>
        <translation>the amount (Amt) cannot be read</translation>
    </message>
    <message>
        <source>&quot; не е CRDT или DBIT</source>
        <translation>&quot; is not CRDT or DBIT</translation>
    </message>
    <message>
        <source>сумата на TxDtls не може да бъде прочетена</source>
        <translation>the amount of TxDtls cannot be read</translation>
    </message>
    <message>
        <source>е отрицателна (посоката е в CdtDbtInd)</source>
        <translation>is negative (the direction is in CdtDbtInd)</translation>
    </message>
    <message>
        <source>не е десетично число с точка по ISO 20022</source>
        <translation>is not an ISO 20022 decimal with a point</translation>
    </message>
    <message>
        <source>датата (%1) &quot;%2&quot; не е възможна дата</source>
        <translation>the date (%1) &quot;%2&quot; is not a possible date</translation>
    </message>
</context>
<context>
    <name>CategoryChooserDlg</name>
    <message>
        <source>избраната категория е:</source>
        <translation>the chosen category is:</translation>
    </message>
    <message>
        <source>списък на категориите (кликнете 2 пъти за избор)</source>
        <translation>list of categories (double-click to choose)</translation>
    </message>
    <message>
        <source>избери</source>
        <translation>choose</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>:: няма избрана категория ::</source>
        <translation>:: no category chosen ::</translation>
    </message>
</context>
<context>
    <name>CategoryEditorDlg</name>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>подкатегория на</source>
        <translation>subcategory of</translation>
    </message>
    <message>
        <source>категории</source>
        <translation>categories</translation>
    </message>
    <message>
        <source>списък на дефинираните категории</source>
        <translation>list of the defined categories</translation>
    </message>
    <message>
        <source>Съдържа списък със създадените категории и тяхната структура ...</source>
        <translation>Holds the list of the categories created and their structure ...</translation>
    </message>
    <message>
        <source>&amp;нова категория</source>
        <translation>&amp;new category</translation>
    </message>
    <message>
        <source>Създаване на нова или съхраняване на модифицирана категория ...</source>
        <translation>Creates a new category or stores a changed one ...</translation>
    </message>
    <message>
        <source>&amp;промяна</source>
        <translation>&amp;change</translation>
    </message>
    <message>
        <source>промяна на избраната категория ...</source>
        <translation>change the selected category ...</translation>
    </message>
    <message>
        <source>&amp;изтрий</source>
        <translation>&amp;delete</translation>
    </message>
    <message>
        <source>Изтрива маркирания запис ...</source>
        <translation>Deletes the selected record ...</translation>
    </message>
    <message>
        <source>&amp;опресни</source>
        <translation>&amp;refresh</translation>
    </message>
    <message>
        <source>опресняване на данните...</source>
        <translation>refresh the data...</translation>
    </message>
    <message>
        <source>изхо&amp;д</source>
        <translation>e&amp;xit</translation>
    </message>
    <message>
        <source>изход ...</source>
        <translation>exit ...</translation>
    </message>
    <message>
        <source>категориите по азбучен ред</source>
        <translation>the categories in alphabetical order</translation>
    </message>
    <message>
        <source>&amp;Нова категория ...</source>
        <translation>&amp;New category ...</translation>
    </message>
    <message>
        <source>&amp;Промяна ...</source>
        <translation>&amp;Change ...</translation>
    </message>
    <message>
        <source>&amp;Изтрий</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Опресни</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <source>И&amp;зход</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>CategoryReport</name>
    <message>
        <source>Категориите на тези записи липсват в документа и филтърът не може да ги избере: редът не води до списъка.</source>
        <translation>The categories of these records are missing from the document and the filter cannot choose them: the row does not lead to the list.</translation>
    </message>
    <message>
        <source>%1
%2 – %3
операции: %4</source>
        <translation>%1
%2 – %3
operations: %4</translation>
    </message>
    <message>
        <source>няма операции за периода</source>
        <translation>no operations in the period</translation>
    </message>
    <message>
        <source>Т%1-%2</source>
        <translation>Q%1-%2</translation>
    </message>
    <message>
        <source>периодът трябва да има начало и край в календара</source>
        <translation>the period must begin and end within the calendar</translation>
    </message>
    <message>
        <source>началото на периода (%1) е след края му (%2)</source>
        <translation>the start of the period (%1) is after its end (%2)</translation>
    </message>
    <message>
        <source>дълбочината трябва да е поне 1</source>
        <translation>the depth must be at least 1</translation>
    </message>
    <message>
        <source>документът няма категория с номер %1</source>
        <translation>the document has no category with the number %1</translation>
    </message>
    <message>
        <source>(само „%1“)</source>
        <translation>(“%1” only)</translation>
    </message>
    <message>
        <source>без категория</source>
        <translation>no category</translation>
    </message>
    <message>
        <source>ОБЩО</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>справката би имала %1 клетки, повече от %2: изберете по-кратък период, по-големи колони или по-малка дълбочина</source>
        <translation>the report would have %1 cells, more than %2: choose a shorter period, larger columns or a smaller depth</translation>
    </message>
    <message>
        <source>прогноза: фигурите ѝ не водят до списъка</source>
        <translation>forecast: its figures lead to no list</translation>
    </message>
    <message>
        <source>прогноза: и %1 планирани операции, които още не са в списъка</source>
        <translation>forecast: and %1 planned operations, not in the list yet</translation>
    </message>
    <message>
        <source>%1
%2 бюджет %3 %4
от %5 до %6: %7, остават %8, изпълнение %9 %</source>
        <translation>%1
%2 budget %3 %4
from %5 to %6: %7, %8 left, %9 % used</translation>
    </message>
    <message>
        <source>месечен</source>
        <translation>monthly</translation>
    </message>
    <message>
        <source>годишен</source>
        <translation>yearly</translation>
    </message>
    <message>
        <source>общо</source>
        <translation>total</translation>
    </message>
    <message>
        <source>бюджет</source>
        <translation>budget</translation>
    </message>
    <message>
        <source>остатък</source>
        <translation>left</translation>
    </message>
    <message>
        <source>% изп.</source>
        <translation>% used</translation>
    </message>
    <message>
        <source>прогноза</source>
        <translation>forecast</translation>
    </message>
    <message>
        <source>очакван баланс</source>
        <translation>expected balance</translation>
    </message>
    <message>
        <source>прогнозата стига най-много %1 месеца напред: до %2</source>
        <translation>a forecast reaches at most %1 months ahead: to %2</translation>
    </message>
</context>
<context>
    <name>CategoryReportPages</name>
    <message>
        <source>средно</source>
        <translation>average</translation>
    </message>
    <message>
        <source>дял %</source>
        <translation>share %</translation>
    </message>
    <message>
        <source>отпечатано на: %1 %2:%3 / файл: %4</source>
        <translation>printed on: %1 %2:%3 / file: %4</translation>
    </message>
    <message>
        <source>страница %1 от %2</source>
        <translation>page %1 of %2</translation>
    </message>
    <message>
        <source>РАЗХОДИ</source>
        <translation>EXPENSES</translation>
    </message>
    <message>
        <source>ПРИХОДИ</source>
        <translation>INCOME</translation>
    </message>
    <message>
        <source>ПРИХОДИ МИНУС РАЗХОДИ</source>
        <translation>INCOME MINUS EXPENSES</translation>
    </message>
    <message>
        <source>СПРАВКА ПО КАТЕГОРИИ: %1 ОТ %2 ДО %3</source>
        <translation>REPORT BY CATEGORY: %1 FROM %2 TO %3</translation>
    </message>
    <message>
        <source>по месеци</source>
        <translation>by month</translation>
    </message>
    <message>
        <source>по тримесечия</source>
        <translation>by quarter</translation>
    </message>
    <message>
        <source>по години</source>
        <translation>by year</translation>
    </message>
    <message>
        <source>за целия период</source>
        <translation>for the whole period</translation>
    </message>
    <message>
        <source>всички операции</source>
        <translation>all operations</translation>
    </message>
    <message>
        <source>само платените</source>
        <translation>paid only</translation>
    </message>
    <message>
        <source>само неплатените</source>
        <translation>unpaid only</translation>
    </message>
    <message>
        <source>всички валути в %1</source>
        <translation>all currencies in %1</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
</context>
<context>
    <name>CategoryReportPrint</name>
    <message>
        <source>устройството за печат не може да бъде използвано</source>
        <translation>the printing device cannot be used</translation>
    </message>
    <message>
        <source>нова страница не може да бъде започната</source>
        <translation>a new page cannot be started</translation>
    </message>
    <message>
        <source>отпечатването не завърши</source>
        <translation>the printing did not finish</translation>
    </message>
</context>
<context>
    <name>CategoryReportWnd</name>
    <message>
        <source>Справка по категории</source>
        <translation>Report by category</translation>
    </message>
    <message>
        <source>този месец</source>
        <translation>this month</translation>
    </message>
    <message>
        <source>миналия месец</source>
        <translation>last month</translation>
    </message>
    <message>
        <source>тази година</source>
        <translation>this year</translation>
    </message>
    <message>
        <source>миналата година</source>
        <translation>last year</translation>
    </message>
    <message>
        <source>последните 12 месеца</source>
        <translation>the last 12 months</translation>
    </message>
    <message>
        <source>от началото</source>
        <translation>from the start</translation>
    </message>
    <message>
        <source>бърз избор на периода</source>
        <translation>quick choice of the period</translation>
    </message>
    <message>
        <source>по месеци</source>
        <translation>by month</translation>
    </message>
    <message>
        <source>по тримесечия</source>
        <translation>by quarter</translation>
    </message>
    <message>
        <source>по години</source>
        <translation>by year</translation>
    </message>
    <message>
        <source>за целия период</source>
        <translation>for the whole period</translation>
    </message>
    <message>
        <source>разходи</source>
        <translation>expenses</translation>
    </message>
    <message>
        <source>приходи</source>
        <translation>income</translation>
    </message>
    <message>
        <source>приходи − разходи</source>
        <translation>income − expenses</translation>
    </message>
    <message>
        <source>всички</source>
        <translation>all</translation>
    </message>
    <message>
        <source>от:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>до:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>колони:</source>
        <translation>columns:</translation>
    </message>
    <message>
        <source>тип:</source>
        <translation>type:</translation>
    </message>
    <message>
        <source>нива:</source>
        <translation>levels:</translation>
    </message>
    <message>
        <source>справка по категории</source>
        <translation>report by category</translation>
    </message>
    <message>
        <source>дялове</source>
        <translation>shares</translation>
    </message>
    <message>
        <source>тенденция</source>
        <translation>trend</translation>
    </message>
    <message>
        <source>вид на диаграмата</source>
        <translation>kind of chart</translation>
    </message>
    <message>
        <source>Запиши като картина ...</source>
        <translation>Save as a picture ...</translation>
    </message>
    <message>
        <source>диаграма:</source>
        <translation>chart:</translation>
    </message>
    <message>
        <source>Затвори</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Експорт на справката в CSV ...</source>
        <translation>Export the report to CSV ...</translation>
    </message>
    <message>
        <source>Запиши като PDF ...</source>
        <translation>Save as PDF ...</translation>
    </message>
    <message>
        <source>Печат ...</source>
        <translation>Print ...</translation>
    </message>
    <message>
        <source>валута: %1; %2</source>
        <translation>currency: %1; %2</translation>
    </message>
    <message>
        <source>всички валути в %1</source>
        <translation>all currencies in %1</translation>
    </message>
    <message>
        <source>само платените</source>
        <translation>paid only</translation>
    </message>
    <message>
        <source>само неплатените</source>
        <translation>unpaid only</translation>
    </message>
    <message>
        <source>всички операции</source>
        <translation>all operations</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>средно на месец</source>
        <translation>monthly average</translation>
    </message>
    <message>
        <source>дял %</source>
        <translation>share %</translation>
    </message>
    <message>
        <source>суми в %1, средно за %2 месеца; двоен щрак или Enter върху клетка показва операциите ѝ в списъка</source>
        <translation>amounts in %1, average over %2 months; a double click or Enter on a cell shows its operations in the list</translation>
    </message>
    <message>
        <source>Картини PNG (*.png)|*.png|Всички файлове (*.*)|*.*||</source>
        <translation>PNG pictures (*.png)|*.png|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Картината не може да бъде записана в </source>
        <translation>The picture cannot be written to </translation>
    </message>
    <message>
        <source>Файлове CSV (*.csv)|*.csv|Всички файлове (*.*)|*.*||</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Справката не е записана.
</source>
        <translation>The report was not written.
</translation>
    </message>
    <message>
        <source>Файлове PDF (*.pdf)|*.pdf|Всички файлове (*.*)|*.*||</source>
        <translation>PDF files (*.pdf)|*.pdf|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>прогноза до:</source>
        <translation>forecast to:</translation>
    </message>
    <message>
        <source>последният ден на прогнозата</source>
        <translation>the last day of the forecast</translation>
    </message>
    <message>
        <source>превишен бюджет</source>
        <translation>budget overspent</translation>
    </message>
    <message>
        <source>приходите минус разходите на целия регистър до края на колоната, с планираните операции след днес</source>
        <translation>income minus expense of the whole register to the end of the column, with the planned operations after today</translation>
    </message>
</context>
<context>
    <name>CategoryRules</name>
    <message>
        <source>Укажете на коя родителска категория, е подкатегория текущата.</source>
        <translation>Give the parent category of which this one is a subcategory.</translation>
    </message>
    <message>
        <source>Вече има категория с такова наименование и родителска категория.</source>
        <translation>There is already a category with this name and parent category.</translation>
    </message>
    <message>
        <source>Моля, укажете наименование за новата категория!</source>
        <translation>Please give a name for the new category!</translation>
    </message>
    <message>
        <source>Моля, укажете наименование за тази категория!</source>
        <translation>Please give a name for this category!</translation>
    </message>
    <message>
        <source>Категорията не може да бъде подкатегория на себе си!</source>
        <translation>A category cannot be a subcategory of itself!</translation>
    </message>
    <message>
        <source>Указали невалидна родителска категория. Тя е дъщерна на текущата!</source>
        <translation>You gave an invalid parent category. It is a child of this one!</translation>
    </message>
    <message>
        <source>Не сте избрали категория!</source>
        <translation>You have not chosen a category!</translation>
    </message>
    <message>
        <source>Поради грешка от непознат тип, категорията не може да бъде изтрита.</source>
        <translation>Because of an error of unknown kind, the category cannot be deleted.</translation>
    </message>
    <message>
        <source>Грешка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Сигурни ли сте?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>Потвърдете!</source>
        <translation>Confirm!</translation>
    </message>
    <message>
        <source>Открити са записи или други категории асоциирани с тази категория.
Моля, изтрийте първо тях!</source>
        <translation>Records or other categories associated with this category were found.
Please delete them first!</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>няма</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>ChartGeometry</name>
    <message>
        <source>Легенда</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>ChartMode</name>
    <message>
        <source>употреба: taliro --chart-png ФАЙЛ.png --year ГОДИНА [--size ШxВ] [--in-eur] [--force] [--password-stdin] ДОКУМЕНТ
  --size: от %1 (най-малкото, в което легендата, месеците и числата се побират) до 10000x10000; без нея 700x400
  --force: ФАЙЛ.png се заменя и когато в него има документ на Taliro
  --in-eur: стойностите в EUR по фиксирания курс 1.95583</source>
        <translation>usage: taliro --chart-png FILE.png --year YEAR [--size WxH] [--in-eur] [--force] [--password-stdin] DOCUMENT
  --size: from %1 (the smallest in which the legend, the months and the numbers fit) to 10000x10000; without it 700x400
  --force: FILE.png is replaced even when it holds a Taliro document
  --in-eur: the values in EUR at the fixed rate 1.95583</translation>
    </message>
</context>
<context>
    <name>ChartPainter</name>
    <message>
        <source>няма достатъчно памет за картина с този размер</source>
        <translation>not enough memory for a picture of this size</translation>
    </message>
    <message>
        <source>картината не може да бъде кодирана като PNG</source>
        <translation>the picture cannot be encoded as PNG</translation>
    </message>
</context>
<context>
    <name>CommandOpening</name>
    <message>
        <source>: файлът не може да бъде записан: </source>
        <translation>: the file cannot be written: </translation>
    </message>
    <message>
        <source>: документът се използва от друга програма (</source>
        <translation>: the document is in use by another program (</translation>
    </message>
    <message>
        <source>); затворете го там и опитайте отново</source>
        <translation>); close it there and try again</translation>
    </message>
    <message>
        <source>: не може да се установи дали документът се използва от друга програма („</source>
        <translation>: cannot tell whether the document is in use by another program (“</translation>
    </message>
    <message>
        <source>“ не е обикновен файл); премахнете го и опитайте отново</source>
        <translation>” is not a regular file); remove it and try again</translation>
    </message>
    <message>
        <source>: документът не е променен, защото знакът, че се използва („</source>
        <translation>: the document is unchanged, because the mark that it is in use (“</translation>
    </message>
    <message>
        <source>“), не може да бъде записан: </source>
        <translation>”) cannot be written: </translation>
    </message>
    <message>
        <source>: паролата на </source>
        <translation>: the password on the </translation>
    </message>
    <message>
        <source>първия</source>
        <translation>first</translation>
    </message>
    <message>
        <source>втория</source>
        <translation>second</translation>
    </message>
    <message>
        <source> ред на стандартния вход е по-дълга от </source>
        <translation> line of standard input is longer than </translation>
    </message>
    <message>
        <source>: грешна парола</source>
        <translation>: wrong password</translation>
    </message>
    <message>
        <source>: документът е създаден от по-нова версия на Taliro (версия </source>
        <translation>: the document was made by a newer version of Taliro (version </translation>
    </message>
    <message>
        <source>) и не може да бъде отворен</source>
        <translation>) and cannot be opened</translation>
    </message>
    <message>
        <source>: файлът не може да бъде прочетен</source>
        <translation>: the file cannot be read</translation>
    </message>
    <message>
        <source>: документът е защитен с парола; подайте я със --password-stdin</source>
        <translation>: the document is protected with a password; give it with --password-stdin</translation>
    </message>
</context>
<context>
    <name>CommandStrings</name>
    <message>
        <source>Taliro е в състояние на готовност ...</source>
        <translation>Taliro is ready ...</translation>
    </message>
    <message>
        <source>Показва съвет на деня</source>
        <translation>Shows the tip of the day</translation>
    </message>
    <message>
        <source>посете сайта на програмата в интернет, за да проверите за нови версии ...</source>
        <translation>visit the program&apos;s web site to check for new versions ...</translation>
    </message>
    <message>
        <source>Изтрива всички записи в текущия документ ...</source>
        <translation>Deletes all records of the current document ...</translation>
    </message>
    <message>
        <source>Изтрива всички записи визуализирани на екрана ...</source>
        <translation>Deletes all records shown on the screen ...</translation>
    </message>
    <message>
        <source>Изтрива всички маркирани записи ...</source>
        <translation>Deletes all selected records ...</translation>
    </message>
    <message>
        <source>Стартира редактора на валутите...
Стартира редактора на валутите...</source>
        <translation>Opens the currency editor...
Opens the currency editor...</translation>
    </message>
    <message>
        <source>Стартира редактора на категориите ...
Стартира редактора на категориите ...</source>
        <translation>Opens the category editor ...
Opens the category editor ...</translation>
    </message>
    <message>
        <source>Ако желаете да добавите нова операция, направете го тук ...
Ако желаете да добавите нова операция, направете го тук ...</source>
        <translation>To add a new operation, do it here ...
To add a new operation, do it here ...</translation>
    </message>
    <message>
        <source>От тук се променя съдържанието на транзакцията маркирана в списъка ...
От тук се променя съдържанието на транзакцията маркирана в списъка ...</source>
        <translation>Changes the transaction selected in the list ...
Changes the transaction selected in the list ...</translation>
    </message>
    <message>
        <source>Маркира всички записи визуализирани на екрана ...
Маркира всички записи визуализирани на екрана ...</source>
        <translation>Selects all records shown on the screen ...
Selects all records shown on the screen ...</translation>
    </message>
    <message>
        <source>Опреснява данните и резултатите на екрана ...
Опреснява данните и резултатите на екрана ...</source>
        <translation>Refreshes the data and the results on the screen ...
Refreshes the data and the results on the screen ...</translation>
    </message>
    <message>
        <source>Осъществява търсене в активния документ по зададена ключова дума ...
Осъществява търсене в активния документ по зададена ключова дума ...</source>
        <translation>Searches the active document for a given keyword ...
Searches the active document for a given keyword ...</translation>
    </message>
    <message>
        <source>Заключва / Отключва документа ....</source>
        <translation>Locks / unlocks the document ....</translation>
    </message>
    <message>
        <source>Стартира калкулатора на Windows ...
Стартира калкулатора на Windows ...</source>
        <translation>Opens the calculator ...
Opens the calculator ...</translation>
    </message>
    <message>
        <source>Показва ръководството за работа с продукта ...</source>
        <translation>Shows the program&apos;s manual ...</translation>
    </message>
    <message>
        <source>Указва на програмата, дали да включва данните за подкатегориите при избор на дадена категория ...</source>
        <translation>Tells the program whether to include the subcategories&apos; data when a category is chosen ...</translation>
    </message>
    <message>
        <source>Добавя нова транзакция, към категорията, която е маркирана в момента, от списъка на категориите ...</source>
        <translation>Adds a new transaction to the category selected in the category list ...</translation>
    </message>
    <message>
        <source>Добавя маркираната категория към списъка на избраните категории ...</source>
        <translation>Adds the selected category to the list of chosen categories ...</translation>
    </message>
    <message>
        <source>Указва на програмата да задава типа на операциите по подразбиране като приход ...</source>
        <translation>Makes income the default type of new operations ...</translation>
    </message>
    <message>
        <source>Указва на програмата да задава типа на операциите по подразбиране като разход ...</source>
        <translation>Makes expense the default type of new operations ...</translation>
    </message>
    <message>
        <source>Указва на програмата да приема типа на последната извършена операция, като тип по подразбиране ...</source>
        <translation>Makes the type of the last operation the default type ...</translation>
    </message>
    <message>
        <source>Указва на програмата да третира двойното кликване на списъка с категориите, като желание за добавяне на нова транзакция ...</source>
        <translation>Makes a double click on the category list add a new transaction ...</translation>
    </message>
    <message>
        <source>Когато е активирана тази опция, програмата ще записва данните след всяка направена операция ...</source>
        <translation>When this option is on, the program saves the data after every operation ...</translation>
    </message>
    <message>
        <source>Премахва установените от потребителя филтри ...
Премахва установените от потребителя филтри ...</source>
        <translation>Removes the filters the user set ...
Removes the filters the user set ...</translation>
    </message>
    <message>
        <source>Настройване на широчините на полетата за отпечатаните справки ...</source>
        <translation>Sets the widths of the fields of the printed reports ...</translation>
    </message>
    <message>
        <source>Дали да се добавя кликнатата категория към списъка на избраните за филтриране категории ...</source>
        <translation>Whether a double-clicked category is added to the list of categories chosen for the filter ...</translation>
    </message>
    <message>
        <source>Указва на програмата да показва само операциите извършени днес при отваряне на файл с данни ...</source>
        <translation>Makes the program show only today&apos;s operations when a data file is opened ...</translation>
    </message>
    <message>
        <source>Показва само операциите, които са извършени днес ...</source>
        <translation>Shows only the operations made today ...</translation>
    </message>
    <message>
        <source>При валутни операции, тази опция ще Ви предлага автометично да попълни курса на валутата, използвайки последния такъв за тази валута ...</source>
        <translation>In currency operations, this option offers the rate of the currency filled in from the last one used for it ...</translation>
    </message>
    <message>
        <source>При валутни операции, тази опция ще Ви предлага автометично да попълни курса на валутата, използвайки усреднения курс за тази валута ...</source>
        <translation>In currency operations, this option offers the rate of the currency filled in from its average rate ...</translation>
    </message>
    <message>
        <source>Забранява възможността, програмата да Ви предлага възможен курс на валутата ...</source>
        <translation>Stops the program from offering a rate for the currency ...</translation>
    </message>
    <message>
        <source>Ако тази опция не е активирана, програмата няма да Ви пита за потвърждение при попълване на курса ...</source>
        <translation>When this option is off, the program does not ask for confirmation when it fills in the rate ...</translation>
    </message>
    <message>
        <source>Ако е активирана, тази опция ще Ви дадед възможността да отваряте автоматично последния използван документ ...</source>
        <translation>When on, this option opens the last document used automatically ...</translation>
    </message>
    <message>
        <source>Показва диаграма на приходите и разходите за избрана от Вас година, по месеци ...</source>
        <translation>Shows a chart of the income and expenses of a year you choose, by month ...</translation>
    </message>
    <message>
        <source>Позволява извършване на търсене по определена сума във визуализираните записи ...</source>
        <translation>Searches the records shown for a given amount ...</translation>
    </message>
    <message>
        <source>Импортира данни от друг файл в текущия документ ...</source>
        <translation>Imports data from another file into the current document ...</translation>
    </message>
    <message>
        <source>Ако маркираните от Вас операции имат статут на неизплатени, тази команда ще промени състоянието им ...</source>
        <translation>When the operations you selected are unpaid, this command changes their state ...</translation>
    </message>
    <message>
        <source>Проверява за наличието на по-нова версия на програмата по интернет ...</source>
        <translation>Checks over the internet whether a newer version of the program exists ...</translation>
    </message>
    <message>
        <source>Зарежда филтър, който е бил предварително записани на диска ...</source>
        <translation>Loads a filter saved to disk before ...</translation>
    </message>
    <message>
        <source>Съхранява във външен файл филтрите, които сте указали в момента ...</source>
        <translation>Saves the filters you set now to a file ...</translation>
    </message>
    <message>
        <source>Съвети за по-ефективна работа с Taliro ...</source>
        <translation>Tips for working with Taliro more efficiently ...</translation>
    </message>
    <message>
        <source>Ако не желаете данните ви да бъдат архивирани в директорията по подразбиране, изберете друга ...</source>
        <translation>If you do not want your data backed up in the default folder, choose another ...</translation>
    </message>
    <message>
        <source>Отменя последната промяна на данните в документа ...</source>
        <translation>Undoes the last change of the document&apos;s data ...</translation>
    </message>
    <message>
        <source>Възстановява последната отменена промяна на данните ...</source>
        <translation>Redoes the last undone change of the data ...</translation>
    </message>
    <message>
        <source>Импортира операциите от банково извлечение (CSV, OFX, QIF, camt.053) след преглед ...</source>
        <translation>Imports the operations of a bank statement (CSV, OFX, QIF, camt.053) after a review ...</translation>
    </message>
    <message>
        <source>Записва визуализираните записи във файл CSV, който се отваря с електронна таблица ...</source>
        <translation>Writes the records shown to a CSV file that a spreadsheet opens ...</translation>
    </message>
    <message>
        <source>Интерфейсът на програмата на български език (от следващото стартиране)</source>
        <translation>The program&apos;s interface in Bulgarian (from the next start)</translation>
    </message>
    <message>
        <source>Интерфейсът на програмата на английски език (от следващото стартиране)</source>
        <translation>The program&apos;s interface in English (from the next start)</translation>
    </message>
    <message>
        <source>Показва стойностите и сумите в евро по фиксирания курс 1.95583 лв. за 1 евро; файлът остава в левове ...</source>
        <translation>Shows the values and totals in euro at the fixed rate of 1.95583 BGL for 1 euro; the file stays in leva ...</translation>
    </message>
    <message>
        <source>Създава нов празен документ
Нов</source>
        <translation>Creates a new empty document
New</translation>
    </message>
    <message>
        <source>Отваря съществуващ документ
Отвори</source>
        <translation>Opens an existing document
Open</translation>
    </message>
    <message>
        <source>Записва активния документ
Запис</source>
        <translation>Saves the active document
Save</translation>
    </message>
    <message>
        <source>Записва активния документ под ново име
Запиши като</source>
        <translation>Saves the active document under a new name
Save as</translation>
    </message>
    <message>
        <source>Избор и настройка на печатащото устройство ...</source>
        <translation>Chooses and sets up the printer ...</translation>
    </message>
    <message>
        <source>Отпечатва на принтер данните, които са визуализирани на екрана ...	Печат</source>
        <translation>Prints the data shown on the screen ...	Print</translation>
    </message>
    <message>
        <source>Отвори този документ ...</source>
        <translation>Open this document ...</translation>
    </message>
    <message>
        <source>Показва информация за програмата, нейната версия, автор и авторски права...
За програмата</source>
        <translation>Shows information about the program, its version, author and copyright...
About</translation>
    </message>
    <message>
        <source>Изход от програмата
Изход</source>
        <translation>Exits the program
Exit</translation>
    </message>
    <message>
        <source>Показва или скрива лентата с иконите ...</source>
        <translation>Shows or hides the toolbar ...</translation>
    </message>
    <message>
        <source>Показва или скрива реда на състоянието</source>
        <translation>Shows or hides the status bar</translation>
    </message>
    <message>
        <source>Всяко ново плащане започва в EUR по фиксирания курс, а сборът на операцията е в евро; файлът остава в левове ...</source>
        <translation>Every new payment starts in EUR at the fixed rate and the operation&apos;s total is in euro; the file stays in leva ...</translation>
    </message>
    <message>
        <source>Показва сумите по категории и по месеци, тримесечия или години, със средното и дела им ...</source>
        <translation>Shows the amounts by category and by month, quarter or year, with their average and share ...</translation>
    </message>
    <message>
        <source>Прави от маркираната операция повтаряща се, която програмата предлага за записване, когато настъпи датата ...</source>
        <translation>Makes the marked operation a recurring one, which the program offers to post when its date comes ...</translation>
    </message>
    <message>
        <source>Показва повтарящите се операции на документа: добавяне, промяна, изтриване и записване ...</source>
        <translation>Shows the recurring operations of the document: add, change, delete and post ...</translation>
    </message>
    <message>
        <source>Бюджет за всяка категория на месец или на година ...</source>
        <translation>A budget for each category per month or per year ...</translation>
    </message>
    <message>
        <source>Слива с документа друго негово копие (от друг компютър или от синхронизация): нищо от двете не се губи ...</source>
        <translation>Merges another copy of the document into it (from another computer or from a sync program): nothing of either is lost ...</translation>
    </message>
</context>
<context>
    <name>CsvStatement</name>
    <message>
        <source>ред </source>
        <translation>line </translation>
    </message>
    <message>
        <source>не е указана колоната с датата</source>
        <translation>the date column is not given</translation>
    </message>
    <message>
        <source>указвайте и колоната за дебит, и колоната за кредит</source>
        <translation>give both the debit column and the credit column</translation>
    </message>
    <message>
        <source>не е указана колоната със сумата</source>
        <translation>the amount column is not given</translation>
    </message>
    <message>
        <source>сумата е или в една колона, или в колони за дебит и кредит</source>
        <translation>the amount is either in one column or in debit and credit columns</translation>
    </message>
    <message>
        <source>броят на пропуснатите редове е отрицателен</source>
        <translation>the number of rows skipped is negative</translation>
    </message>
    <message>
        <source>кавичките на полето не са затворени</source>
        <translation>the field&apos;s quotes are not closed</translation>
    </message>
    <message>
        <source>няма колона </source>
        <translation>there is no column </translation>
    </message>
    <message>
        <source> (датата)</source>
        <translation> (the date)</translation>
    </message>
    <message>
        <source>датата &quot;</source>
        <translation>the date &quot;</translation>
    </message>
    <message>
        <source>&quot; не е във вида </source>
        <translation>&quot; is not in the form </translation>
    </message>
    <message>
        <source> (сумата)</source>
        <translation> (the amount)</translation>
    </message>
    <message>
        <source>сумата &quot;</source>
        <translation>the amount &quot;</translation>
    </message>
    <message>
        <source>няма сума нито в колоната за дебит, нито в колоната за кредит</source>
        <translation>there is no amount in either the debit or the credit column</translation>
    </message>
    <message>
        <source>файлът няма нито един ред с данни</source>
        <translation>the file has no row of data</translation>
    </message>
    <message>
        <source>колоната &quot;</source>
        <translation>the column &quot;</translation>
    </message>
    <message>
        <source>&quot; е дадена по заглавие, а файлът няма ред със заглавия</source>
        <translation>&quot; is given by its header, but the file has no header line</translation>
    </message>
    <message>
        <source>редът със заглавия няма колона &quot;</source>
        <translation>the header line has no column &quot;</translation>
    </message>
    <message>
        <source>Сумите във файла могат да се четат и с десетична запетая, и с десетична точка (</source>
        <translation>The amounts in the file can be read with a decimal comma and with a decimal point (</translation>
    </message>
    <message>
        <source>). Запетаята ли е десетичният знак?</source>
        <translation>). Is the comma the decimal mark?</translation>
    </message>
    <message>
        <source>Колони на извлечението</source>
        <translation>Columns of the statement</translation>
    </message>
    <message>
        <source>редът не е в UTF-8 като останалите</source>
        <translation>the line is not in UTF-8 like the others</translation>
    </message>
</context>
<context>
    <name>CurrencyDesk</name>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>в наличност</source>
        <translation>in stock</translation>
    </message>
    <message>
        <source>ср. стойност в BGL</source>
        <translation>av. value in BGL</translation>
    </message>
    <message>
        <source>сред. курс</source>
        <translation>av. rate</translation>
    </message>
    <message>
        <source>бр. операции</source>
        <translation>no. of operations</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>Тази валута вече съществува в този документ!</source>
        <translation>This currency already exists in this document!</translation>
    </message>
    <message>
        <source>ср. стойност в </source>
        <translation>av. value in </translation>
    </message>
    <message>
        <source>Не можете да създавате валута с това име!
Това означение е основно за програмата,
и по тази причина се създава автоматично.</source>
        <translation>You cannot create a currency with this name!
This code is the program&apos;s base currency,
and so it is created automatically.</translation>
    </message>
    <message>
        <source>Грешка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Не можете да променяте наименованието на тази валута.
Тя е основната за програмата,
и по тази причина се създава автоматично.</source>
        <translation>You cannot change the name of this currency.
It is the program&apos;s base currency,
and so it is created automatically.</translation>
    </message>
    <message>
        <source>Сигурни ли сте, че желаете да премахнете тази валута?</source>
        <translation>Are you sure you want to remove this currency?</translation>
    </message>
    <message>
        <source>Потвърдете!</source>
        <translation>Confirm!</translation>
    </message>
    <message>
        <source>Не можете да изтриете тази валута.
Тя е основната валута в програмата.</source>
        <translation>You cannot delete this currency.
It is the program&apos;s base currency.</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Refused</translation>
    </message>
    <message>
        <source>Валутата не може да бъде изтрита.
Вероятната причина е наличието
на записи асоциирани с нея.</source>
        <translation>The currency cannot be deleted.
The likely reason is that there are
records associated with it.</translation>
    </message>
</context>
<context>
    <name>CurrencyDeskDlg</name>
    <message>
        <source>валутна каса</source>
        <translation>currency desk</translation>
    </message>
    <message>
        <source>кликнете 2 пъти върху запис, за да го редактирате ...</source>
        <translation>double-click a record to edit it ...</translation>
    </message>
    <message>
        <source>&amp;нова валута</source>
        <translation>&amp;new currency</translation>
    </message>
    <message>
        <source>дефиниране на нова валута ...</source>
        <translation>define a new currency ...</translation>
    </message>
    <message>
        <source>&amp;промяна</source>
        <translation>&amp;change</translation>
    </message>
    <message>
        <source>промяна на маркирания запис ...</source>
        <translation>change the selected record ...</translation>
    </message>
    <message>
        <source>&amp;изтриване</source>
        <translation>&amp;delete</translation>
    </message>
    <message>
        <source>изтриване на маркираната валута ...</source>
        <translation>delete the selected currency ...</translation>
    </message>
    <message>
        <source>&amp;затвори</source>
        <translation>&amp;close</translation>
    </message>
    <message>
        <source>изход ...</source>
        <translation>exit ...</translation>
    </message>
</context>
<context>
    <name>DialogKit</name>
    <message>
        <source>помощ</source>
        <translation>help</translation>
    </message>
</context>
<context>
    <name>DirChooserDlg</name>
    <message>
        <source>Показвай само директории|.|Всички файлове (*.*)|*.*||</source>
        <translation>Show folders only|.|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Изберете директория с двойно кликване ...</source>
        <translation>Choose a folder with a double click ...</translation>
    </message>
    <message>
        <source>Показвай само директории|.|</source>
        <translation>Show folders only|.|</translation>
    </message>
    <message>
        <source>Търси в:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Една директория нагоре</source>
        <translation>One folder up</translation>
    </message>
    <message>
        <source>Съдържание на директорията</source>
        <translation>Contents of the folder</translation>
    </message>
    <message>
        <source>Директория:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>Файлове от тип:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DirRules</name>
    <message>
        <source>
Това не е валидна директория.</source>
        <translation>
This is not a valid folder.</translation>
    </message>
    <message>
        <source>Не можете да създадете тази директория.
Медията е защитена от запис.</source>
        <translation>You cannot create this folder.
The medium is write-protected.</translation>
    </message>
    <message>
        <source>Нямате права за създаване на директория
в тази мрежа.</source>
        <translation>You have no right to create a folder
on this network.</translation>
    </message>
    <message>
        <source>Не можете да създадете тази директория,
защото CD-ROM устройството позволява само четене.</source>
        <translation>You cannot create this folder,
because the CD-ROM drive is read-only.</translation>
    </message>
    <message>
        <source>Нямате права за
създаване на тази директория.</source>
        <translation>You have no right to
create this folder.</translation>
    </message>
    <message>
        <source>
Това е файл, не директория.</source>
        <translation>
This is a file, not a folder.</translation>
    </message>
    <message>
        <source>
Част от пътя е файл, не директория.</source>
        <translation>
Part of the path is a file, not a folder.</translation>
    </message>
    <message>
        <source>
Това е връзка, която не води до директория.</source>
        <translation>
This is a link that does not lead to a folder.</translation>
    </message>
    <message>
        <source>
Нямате права за достъп до тази директория.</source>
        <translation>
You have no access to this folder.</translation>
    </message>
    <message>
        <source>
Пътят е твърде дълъг.</source>
        <translation>
The path is too long.</translation>
    </message>
    <message>
        <source>
Тази директория не съществува.

Желаете ли да бъде създадена?</source>
        <translation>
This folder does not exist.

Do you want it created?</translation>
    </message>
</context>
<context>
    <name>DocumentBases</name>
    <message>
        <source>Основата за сливане не е запазена в „</source>
        <translation>The base for merging was not kept in “</translation>
    </message>
    <message>
        <source>няма папка за временни файлове на потребителя</source>
        <translation>the user has no cache folder</translation>
    </message>
    <message>
        <source>това е символна връзка</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>папката е на друг потребител</source>
        <translation>the folder belongs to another user</translation>
    </message>
    <message>
        <source>документът е по-голям от мястото за основи</source>
        <translation>the document is larger than the room for bases</translation>
    </message>
    <message>
        <source>на мястото на основата има чужд файл</source>
        <translation>a foreign file stands where the base goes</translation>
    </message>
    <message>
        <source>съдържанието не може да бъде направено</source>
        <translation>the content could not be made</translation>
    </message>
    <message>
        <source>Основата за сливане не е запазена: </source>
        <translation>The base for merging was not kept: </translation>
    </message>
</context>
<context>
    <name>DocumentLock</name>
    <message>
        <source>Указаната парола не е валидна за този документ!</source>
        <translation>The password given is not valid for this document!</translation>
    </message>
    <message>
        <source>Грешна парола</source>
        <translation>Wrong password</translation>
    </message>
    <message>
        <source>&amp;Заключи	F12</source>
        <translation>&amp;Lock	F12</translation>
    </message>
    <message>
        <source>Задаване на постоянна защита</source>
        <translation>Set permanent protection</translation>
    </message>
    <message>
        <source>Временно откл&amp;ючване	F12</source>
        <translation>Temporary unl&amp;ock	F12</translation>
    </message>
    <message>
        <source>Премахване на постоянната защита</source>
        <translation>Remove the permanent protection</translation>
    </message>
    <message>
        <source>Документът е временно отключен.</source>
        <translation>The document is unlocked for now.</translation>
    </message>
    <message>
        <source>Временно достъпен!</source>
        <translation>Accessible for now!</translation>
    </message>
    <message>
        <source>Документът беше заключен отново.</source>
        <translation>The document was locked again.</translation>
    </message>
    <message>
        <source>Заключен!</source>
        <translation>Locked!</translation>
    </message>
    <message>
        <source>Документът е заключен. Запишете го, за да съхраните защитата!</source>
        <translation>The document is locked. Save it to keep the protection!</translation>
    </message>
    <message>
        <source>Успех</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Документът вече не е защитен с парола.</source>
        <translation>The document is no longer protected with a password.</translation>
    </message>
    <message>
        <source>Постоянно достъпен!</source>
        <translation>Accessible for good!</translation>
    </message>
    <message>
        <source>Двете пароли не съвпадат</source>
        <translation>The two passwords do not match</translation>
    </message>
    <message>
        <source>Грешка</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>DocumentManager</name>
    <message>
        <source>Това не е обикновен файл.</source>
        <translation>This is not a regular file.</translation>
    </message>
</context>
<context>
    <name>DocumentMark</name>
    <message>
        <source>процес </source>
        <translation>process </translation>
    </message>
    <message>
        <source>друг процес</source>
        <translation>another process</translation>
    </message>
    <message>
        <source> на потребителя „</source>
        <translation> of the user “</translation>
    </message>
    <message>
        <source>“</source>
        <translation>”</translation>
    </message>
    <message>
        <source> на компютъра „</source>
        <translation> on the computer “</translation>
    </message>
    <message>
        <source>, преди по-малко от минута</source>
        <translation>, less than a minute ago</translation>
    </message>
    <message>
        <source>, преди </source>
        <translation>, </translation>
    </message>
    <message>
        <source> мин.</source>
        <translation> min. ago</translation>
    </message>
</context>
<context>
    <name>DocumentMessages</name>
    <message>
        <source>Файлът „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ </source>
        <translation>” </translation>
    </message>
    <message>
        <source>Документът „</source>
        <translation>The document “</translation>
    </message>
    <message>
        <source>“ се използва от друга програма (</source>
        <translation>” is in use by another program (</translation>
    </message>
    <message>
        <source>) и </source>
        <translation>) and </translation>
    </message>
    <message>
        <source>не може да бъде отворен.</source>
        <translation>cannot be opened.</translation>
    </message>
    <message>
        <source>не може да бъде записан на негово място.</source>
        <translation>cannot be saved in its place.</translation>
    </message>
    <message>
        <source>
Затворете го в другата програма и опитайте отново.</source>
        <translation>
Close it in the other program and try again.</translation>
    </message>
    <message>
        <source>Не може да се установи дали документът „</source>
        <translation>Cannot tell whether the document “</translation>
    </message>
    <message>
        <source>“ се използва от друга програма: „</source>
        <translation>” is in use by another program: “</translation>
    </message>
    <message>
        <source>“ не е обикновен файл.
</source>
        <translation>” is not a regular file.
</translation>
    </message>
    <message>
        <source>Ако и друга програма го променя, промените на едната ще бъдат загубени.
</source>
        <translation>If another program changes it too, the changes of one of them will be lost.
</translation>
    </message>
    <message>
        <source>Желаете ли все пак да отворите документа?</source>
        <translation>Do you want to open the document anyway?</translation>
    </message>
    <message>
        <source>Желаете ли все пак да го запишете на негово място?</source>
        <translation>Do you want to save it in its place anyway?</translation>
    </message>
    <message>
        <source>не може да бъде отворен</source>
        <translation>cannot be opened</translation>
    </message>
    <message>
        <source>“ не може да бъде отворен.</source>
        <translation>” cannot be opened.</translation>
    </message>
    <message>
        <source>Файлът е повреден.</source>
        <translation>The file is damaged.</translation>
    </message>
    <message>
        <source>не може да бъде записан</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>
Документът не е записан; предишното съдържание на файла е непокътнато.</source>
        <translation>
The document was not saved; the file&apos;s previous content is intact.</translation>
    </message>
    <message>
        <source>Резервното копие не е записано.
</source>
        <translation>The backup copy was not written.
</translation>
    </message>
    <message>
        <source>“ не може да бъде записан: </source>
        <translation>” cannot be written: </translation>
    </message>
    <message>
        <source>файлът не може да бъде създаден</source>
        <translation>the file cannot be created</translation>
    </message>
    <message>
        <source>Резервното копие не е записано: </source>
        <translation>The backup copy was not written: </translation>
    </message>
    <message>
        <source>).
</source>
        <translation>).
</translation>
    </message>
    <message>
        <source>Ако го промените и на двата компютъра, едните промени могат да бъдат загубени.
</source>
        <translation>If you change it on both computers, the changes made on one of them may be lost.
</translation>
    </message>
    <message>
        <source>“ се използва и от друга програма (</source>
        <translation>” is also in use by another program (</translation>
    </message>
    <message>
        <source>Преди всеки запис промените от другото копие ще бъдат слети с тези в прозореца, но е по-сигурно да го затворите на единия компютър.</source>
        <translation>Before every save the changes of the other copy will be merged with those in the window, but it is safer to close it on one of the computers.</translation>
    </message>
    <message>
        <source>Поет е знакът, оставен от друга програма (</source>
        <translation>Taken over: the mark another program left behind (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
</context>
<context>
    <name>DocumentSaving</name>
    <message>
        <source>Няма достатъчно памет.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Документът е по-голям, отколкото файлът може да побере.</source>
        <translation>The document is larger than the file can hold.</translation>
    </message>
</context>
<context>
    <name>DocumentWatch</name>
    <message>
        <source>Файлът „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ вече не е на диска; записът ще запише документа от прозореца.</source>
        <translation>” is no longer on the disk; saving will write the document in the window.</translation>
    </message>
    <message>
        <source>“ не може да бъде прочетен (</source>
        <translation>” cannot be read (</translation>
    </message>
    <message>
        <source>); записът ще запише документа от прозореца.</source>
        <translation>); saving will write the document in the window.</translation>
    </message>
    <message>
        <source>“ е променен от друга програма; при записа ще бъде слят с прозореца.</source>
        <translation>” was changed by another program; saving will merge it with the window’s document.</translation>
    </message>
    <message>
        <source>“ е променен от друга програма, но не може да бъде прочетен отново; прозорецът показва документа, какъвто беше.</source>
        <translation>” was changed by another program but cannot be read again; the window shows the document as it was.</translation>
    </message>
    <message>
        <source>“ е променен от друга програма и е прочетен отново.</source>
        <translation>” was changed by another program and has been read again.</translation>
    </message>
    <message>
        <source>“ беше изчезнал от диска; записан е отново.</source>
        <translation>” had vanished from the disk; it has been written again.</translation>
    </message>
    <message>
        <source>“ не можеше да бъде прочетен преди записа (</source>
        <translation>” could not be read before saving (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>“ е записан междувременно от по-нова версия на Taliro.
Документът не е записан на негово място, за да не се загубят промените в него; запишете го с друго име.</source>
        <translation>” has meanwhile been saved by a newer version of Taliro.
The document was not saved in its place, so that the changes in it are not lost; save it under another name.</translation>
    </message>
    <message>
        <source>“ е променен от друга програма, но не може да бъде прочетен; записан е документът от прозореца.</source>
        <translation>” was changed by another program but cannot be read; the document in the window has been saved.</translation>
    </message>
</context>
<context>
    <name>DuePlanDlg</name>
    <message>
        <source>планирани операции за записване</source>
        <translation>planned operations to post</translation>
    </message>
    <message>
        <source>Настъпи датата на тези планирани операции; отметнатите ще бъдат записани:</source>
        <translation>These planned operations are due; the ticked ones will be posted:</translation>
    </message>
    <message>
        <source>планирани операции с настъпила дата</source>
        <translation>planned operations that are due</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>Запиши</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Записва отметнатите операции в регистъра (една стъпка за отмяна) ...</source>
        <translation>Posts the ticked operations into the register (one undo step) ...</translation>
    </message>
    <message>
        <source>Пропусни</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Отбелязва отметнатите операции като пропуснати: няма да се предлагат отново ...</source>
        <translation>Marks the ticked operations as skipped: they are not offered again ...</translation>
    </message>
    <message>
        <source>По-късно</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Нищо не се записва; операциите ще бъдат предложени отново следващия път ...</source>
        <translation>Nothing is posted; the operations are offered again next time ...</translation>
    </message>
</context>
<context>
    <name>EuroEntry</name>
    <message>
        <source>Валутата EUR е добавена в документа за плащанията в евро.</source>
        <translation>The currency EUR has been added to the document for the payments in euro.</translation>
    </message>
    <message>
        <source>Желаете ли и новите плащания да се въвеждат в евро?

Това може да промените по всяко време от „Настройки“ &gt; „Въвеждай новите плащания в евро“.</source>
        <translation>Do you want to enter the new payments in euro too?

You can change this at any time in “Settings” &gt; “Enter new payments in euro”.</translation>
    </message>
    <message>
        <source>Плащания в евро</source>
        <translation>Payments in euro</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Списъкът не е записан.
</source>
        <translation>The list was not written.
</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Файлове на Taliro (*.tlr)|*.tlr|Всички файлове (*.*)|*.*||</source>
        <translation>Taliro files (*.tlr)|*.tlr|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Банкови извлечения (*.csv;*.ofx;*.qfx;*.qif;*.xml)|*.csv;*.ofx;*.qfx;*.qif;*.xml|CSV (*.csv)|*.csv|OFX и QFX (*.ofx;*.qfx)|*.ofx;*.qfx|QIF (*.qif)|*.qif|camt.053 (*.xml)|*.xml|Всички файлове (*.*)|*.*||</source>
        <translation>Bank statements (*.csv;*.ofx;*.qfx;*.qif;*.xml)|*.csv;*.ofx;*.qfx;*.qif;*.xml|CSV (*.csv)|*.csv|OFX and QFX (*.ofx;*.qfx)|*.ofx;*.qfx|QIF (*.qif)|*.qif|camt.053 (*.xml)|*.xml|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Филтри на Taliro (*.tfl)|*.tfl|Всички файлове (*.*)|*.*||</source>
        <translation>Taliro filters (*.tfl)|*.tfl|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Файлове CSV (*.csv)|*.csv|Всички файлове (*.*)|*.*||</source>
        <translation>CSV files (*.csv)|*.csv|All files (*.*)|*.*||</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>номер</source>
        <translation>number</translation>
    </message>
    <message>
        <source>име</source>
        <translation>name</translation>
    </message>
    <message>
        <source>горна категория</source>
        <translation>parent category</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>вид</source>
        <translation>kind</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>сума в BGL</source>
        <translation>amount in BGL</translation>
    </message>
    <message>
        <source>бележки</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>последна промяна</source>
        <translation>last change</translation>
    </message>
    <message>
        <source>платено</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>група плащания</source>
        <translation>payment group</translation>
    </message>
    <message>
        <source>номерът на версията</source>
        <translation>the version number</translation>
    </message>
    <message>
        <source>паролата</source>
        <translation>the password</translation>
    </message>
    <message>
        <source>броят на валутите</source>
        <translation>the number of currencies</translation>
    </message>
    <message>
        <source>броят на категориите</source>
        <translation>the number of categories</translation>
    </message>
    <message>
        <source>броят на операциите</source>
        <translation>the number of operations</translation>
    </message>
    <message>
        <source>последният номер на валута</source>
        <translation>the last currency number</translation>
    </message>
    <message>
        <source>последният номер на категория</source>
        <translation>the last category number</translation>
    </message>
    <message>
        <source>последният номер на операция</source>
        <translation>the last operation number</translation>
    </message>
    <message>
        <source>последният номер на група плащания</source>
        <translation>the last payment group number</translation>
    </message>
    <message>
        <source>операция</source>
        <translation>operation</translation>
    </message>
    <message>
        <source>полето „</source>
        <translation>the field “</translation>
    </message>
    <message>
        <source>“ на </source>
        <translation>” of </translation>
    </message>
    <message>
        <source> от </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Файлът е непълен или повреден: липсва </source>
        <translation>The file is incomplete or damaged: missing </translation>
    </message>
    <message>
        <source> (байт </source>
        <translation> (byte </translation>
    </message>
    <message>
        <source>Файлът е непълен или повреден: текстът в </source>
        <translation>The file is incomplete or damaged: the text in </translation>
    </message>
    <message>
        <source> е обявен за </source>
        <translation> is declared as </translation>
    </message>
    <message>
        <source> байта, а до края на файла остават </source>
        <translation> bytes, and up to the end of the file there remain </translation>
    </message>
    <message>
        <source>Файлът съдържа текст в UTF-16 със знак, който кодовата таблица Windows-1251 не съдържа: </source>
        <translation>The file holds UTF-16 text with a character that the Windows-1251 code page does not hold: </translation>
    </message>
    <message>
        <source> байта</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>Файлът „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ не може да бъде отворен: </source>
        <translation>” cannot be opened: </translation>
    </message>
    <message>
        <source>не е обикновен файл, а поток от повече от </source>
        <translation>is not a regular file but a stream of more than </translation>
    </message>
    <message>
        <source>, а толкова голям документ не се чете от поток</source>
        <translation>, and a document this large is not read from a stream</translation>
    </message>
    <message>
        <source>това е именуван канал, от който не постъпиха данни</source>
        <translation>this is a named pipe that gave no data</translation>
    </message>
    <message>
        <source>“ не може да бъде прочетен: </source>
        <translation>” cannot be read: </translation>
    </message>
    <message>
        <source>няма достатъчно памет</source>
        <translation>not enough memory</translation>
    </message>
</context>
<context>
    <name>FileKinds</name>
    <message>
        <source>потокът е по-дълъг от </source>
        <translation>the stream is longer than </translation>
    </message>
    <message>
        <source>файлът е по-голям от </source>
        <translation>the file is larger than </translation>
    </message>
    <message>
        <source>това е канал, от който не постъпиха данни</source>
        <translation>this is a pipe that gave no data</translation>
    </message>
</context>
<context>
    <name>Filter</name>
    <message>
        <source>:: ВСИЧКИ ВАЛУТИ В %1 ::</source>
        <translation>:: ALL CURRENCIES IN %1 ::</translation>
    </message>
</context>
<context>
    <name>FilterFile</name>
    <message>
        <source>Филтърът не може да бъде зареден от &quot;</source>
        <translation>The filter cannot be loaded from &quot;</translation>
    </message>
    <message>
        <source>това не е файл с филтър на Taliro.</source>
        <translation>this is not a Taliro filter file.</translation>
    </message>
    <message>
        <source>файлът е от непозната версия.</source>
        <translation>the file is of an unknown version.</translation>
    </message>
    <message>
        <source>файлът свършва преждевременно.</source>
        <translation>the file ends too early.</translation>
    </message>
    <message>
        <source>файлът е повреден.</source>
        <translation>the file is damaged.</translation>
    </message>
    <message>
        <source>файлът не може да бъде отворен: </source>
        <translation>the file cannot be opened: </translation>
    </message>
</context>
<context>
    <name>FilterOptions</name>
    <message>
        <source>неправилна стойност за %1: &quot;%2&quot; (очаква се дата ДД-ММ-ГГГГ)</source>
        <translation>wrong value for %1: &quot;%2&quot; (a date DD-MM-YYYY is expected)</translation>
    </message>
    <message>
        <source>неправилна стойност за %1: &quot;%2&quot; (both, income или expense)</source>
        <translation>wrong value for %1: &quot;%2&quot; (both, income or expense)</translation>
    </message>
    <message>
        <source>неправилна стойност за %1: &quot;%2&quot; (all, paid или unpaid)</source>
        <translation>wrong value for %1: &quot;%2&quot; (all, paid or unpaid)</translation>
    </message>
    <message>
        <source>неправилна стойност за %1: &quot;%2&quot; (очаква се цяло число)</source>
        <translation>wrong value for %1: &quot;%2&quot; (a whole number is expected)</translation>
    </message>
    <message>
        <source>документът няма валута &quot;%1&quot;</source>
        <translation>the document has no currency &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Taliro - помощна информация</source>
        <translation>Taliro - help</translation>
    </message>
    <message>
        <source>◀ Назад</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>Напред ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>Съдържание</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Помощна информация</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>ImportDocument</name>
    <message>
        <source>По време на анализирането на импортираните данни, програмата установи, че
структурите на категориите в двата документа не съвпадат.
По тази причина всички импортирани операции ще бъдат записани в нова
категория, автоматично създадена от програмата,
а за Вас остава да подредите импортираните операции по подходящ начин...</source>
        <translation>While analysing the imported data, the program found that
the category structures of the two documents do not match.
So all imported operations will be written to a new
category the program creates itself,
and it is left to you to sort the imported operations as fits...</translation>
    </message>
    <message>
        <source>Несъвпадение</source>
        <translation>Mismatch</translation>
    </message>
    <message>
        <source>Данните бяха импортирани успешно</source>
        <translation>The data was imported successfully</translation>
    </message>
    <message>
        <source>Данните бяха импортирани успешно. Бяха пропуснати </source>
        <translation>The data was imported successfully. Skipped </translation>
    </message>
    <message>
        <source> повтарящи се записа.</source>
        <translation> repeated records.</translation>
    </message>
    <message>
        <source>Резултат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Да се пропуснат ли записите, които вече са в документа?</source>
        <translation>Skip the records that are already in the document?</translation>
    </message>
    <message>
        <source>Импортиране</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Файлът &quot;</source>
        <translation>The file &quot;</translation>
    </message>
    <message>
        <source>&quot; е създаден от по-нова версия на програмата и не може да бъде импортиран.</source>
        <translation>&quot; was made by a newer version of the program and cannot be imported.</translation>
    </message>
    <message>
        <source>Указаната парола не е валидна за този документ!</source>
        <translation>The password given is not valid for this document!</translation>
    </message>
    <message>
        <source>Грешна парола</source>
        <translation>Wrong password</translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>curr.</translation>
    </message>
    <message>
        <source>сума в BGL</source>
        <translation>amount in BGL</translation>
    </message>
    <message>
        <source>забележки</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>последна модификация</source>
        <translation>last modified</translation>
    </message>
    <message>
        <source>изплатено</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>сума в %1</source>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>ListRequest</name>
    <message>
        <source>%1 иска --search</source>
        <translation>%1 needs --search</translation>
    </message>
    <message>
        <source>празен текст за --search</source>
        <translation>empty text for --search</translation>
    </message>
    <message>
        <source>текстът за --search съдържа знак, който документът не може да съхрани</source>
        <translation>the text for --search holds a character the document cannot keep</translation>
    </message>
    <message>
        <source>неправилна стойност за --search-mode: &quot;%1&quot; (and, or или not)</source>
        <translation>wrong value for --search-mode: &quot;%1&quot; (and, or or not)</translation>
    </message>
    <message>
        <source>неправилно поле за --in: &quot;%1&quot; (description, currency, notes)</source>
        <translation>wrong field for --in: &quot;%1&quot; (description, currency, notes)</translation>
    </message>
    <message>
        <source>--phrase не се съчетава с --search-mode or</source>
        <translation>--phrase does not go with --search-mode or</translation>
    </message>
    <message>
        <source>--in не назовава нито едно от полетата description, currency, notes</source>
        <translation>--in names none of the fields description, currency, notes</translation>
    </message>
    <message>
        <source>%1 иска --amount</source>
        <translation>%1 needs --amount</translation>
    </message>
    <message>
        <source>неправилна стойност за --amount: &quot;%1&quot; (число)</source>
        <translation>wrong value for --amount: &quot;%1&quot; (a number)</translation>
    </message>
    <message>
        <source>неправилна стойност за --tolerance: &quot;%1&quot; (неотрицателно число)</source>
        <translation>wrong value for --tolerance: &quot;%1&quot; (a number not below zero)</translation>
    </message>
</context>
<context>
    <name>LockRefusal</name>
    <message>
        <source>Този документ е защитен с парола. Натиснете F12, за да го отключите!</source>
        <translation>This document is protected with a password. Press F12 to unlock it!</translation>
    </message>
    <message>
        <source>Заключен</source>
        <translation>Locked</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Употреба: taliro [--lang bg|en] [ФАЙЛ]
Регистър на приходите и разходите

  ФАЙЛ           документ на Taliro (.tlr) за отваряне (по избор)
  --lang bg|en   езикът на интерфейса: bg (по подразбиране) или en
  -h, --help     показва тази помощ
  -v, --version  показва версията

Без прозорец (и без дисплей):
</source>
        <translation>Usage: taliro [--lang bg|en] [FILE]
Register of income and expenses

  FILE           a Taliro document (.tlr) to open (optional)
  --lang bg|en   the interface language: bg (the default) or en
  -h, --help     shows this help
  -v, --version  shows the version

Without a window (and without a display):
</translation>
    </message>
    <message>
        <source>Вижте „taliro --help“.</source>
        <translation>See “taliro --help”.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Изтриване</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Изтрий всички</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Изтрий всички визуализирани записи</source>
        <translation>Delete all records shown</translation>
    </message>
    <message>
        <source>Изтрий маркираните</source>
        <translation>Delete the selected</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Нов	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Отвори ...	Ctrl+O</source>
        <translation>&amp;Open ...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Запиши	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>Запиши &amp;като...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Печат ...	Ctrl+P</source>
        <translation>&amp;Print ...	Ctrl+P</translation>
    </message>
    <message>
        <source>Предпе&amp;чатен изглед на справката ...</source>
        <translation>Print pre&amp;view of the report ...</translation>
    </message>
    <message>
        <source>Настро&amp;йка на печата ...</source>
        <translation>Print se&amp;tup ...</translation>
    </message>
    <message>
        <source>&amp;Експорт на списъка в CSV ...</source>
        <translation>&amp;Export the list to CSV ...</translation>
    </message>
    <message>
        <source>Последни файлове</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Из&amp;ход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Редакция</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Отм&amp;ени	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>Възс&amp;танови	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Валутна каса	Ctrl+F1</source>
        <translation>&amp;Currency desk	Ctrl+F1</translation>
    </message>
    <message>
        <source>&amp;Категории	Ctrl+F2</source>
        <translation>C&amp;ategories	Ctrl+F2</translation>
    </message>
    <message>
        <source>Добави тази кате&amp;гория към списъка на избраните ...	F2</source>
        <translation>Add this cate&amp;gory to the chosen list ...	F2</translation>
    </message>
    <message>
        <source>Добави нов запис в избраната категори&amp;я ...	F7</source>
        <translation>Add a new record in the chosen categor&amp;y ...	F7</translation>
    </message>
    <message>
        <source>Добави нов &amp;запис ...	F8</source>
        <translation>Add a new &amp;record ...	F8</translation>
    </message>
    <message>
        <source>Промени &amp;маркирания запис ...</source>
        <translation>Change the &amp;selected record ...</translation>
    </message>
    <message>
        <source>Изтри&amp;й всички</source>
        <translation>Dele&amp;te all</translation>
    </message>
    <message>
        <source>Изтрий вси&amp;чки визуализирани записи</source>
        <translation>Delete a&amp;ll records shown</translation>
    </message>
    <message>
        <source>Изтрий ма&amp;ркираните</source>
        <translation>Delete the selec&amp;ted</translation>
    </message>
    <message>
        <source>Маркирай всичк&amp;и	Ctrl+A</source>
        <translation>Select a&amp;ll	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Опресни	F5</source>
        <translation>&amp;Refresh	F5</translation>
    </message>
    <message>
        <source>&amp;Без филтър</source>
        <translation>&amp;No filter</translation>
    </message>
    <message>
        <source>&amp;Установи маркираните записи като изплатени</source>
        <translation>&amp;Mark the selected records as paid</translation>
    </message>
    <message>
        <source>Т&amp;ърси	F3</source>
        <translation>Searc&amp;h	F3</translation>
    </message>
    <message>
        <source>&amp;Филтриране по сума ...	Shift+F3</source>
        <translation>&amp;Filter by amount ...	Shift+F3</translation>
    </message>
    <message>
        <source>Импортиране на данни от файл ...</source>
        <translation>Import data from a file ...</translation>
    </message>
    <message>
        <source>Импортиране на банково извлечение ...</source>
        <translation>Import a bank statement ...</translation>
    </message>
    <message>
        <source>Съхраняване на филтър във файл ...</source>
        <translation>Save the filter to a file ...</translation>
    </message>
    <message>
        <source>Зареждане на филтър от файл ...</source>
        <translation>Load a filter from a file ...</translation>
    </message>
    <message>
        <source>Калку&amp;латор	F9</source>
        <translation>Calc&amp;ulator	F9</translation>
    </message>
    <message>
        <source>&amp;Изглед</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Показва&amp;й лентата с иконите</source>
        <translation>Show the &amp;toolbar</translation>
    </message>
    <message>
        <source>Показвай &amp;реда на състоянието</source>
        <translation>Show the &amp;status bar</translation>
    </message>
    <message>
        <source>Пока&amp;жи само днешните операции	Ctrl+D</source>
        <translation>Sho&amp;w today&apos;s operations only	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Диаграма за приходите и разходите през годината ...</source>
        <translation>&amp;Chart of the income and expenses of the year ...</translation>
    </message>
    <message>
        <source>Визуализирани полета</source>
        <translation>Fields shown</translation>
    </message>
    <message>
        <source>Покажи всички колони</source>
        <translation>Show all columns</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Валута</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Сума в BGL</source>
        <translation>Amount in BGL</translation>
    </message>
    <message>
        <source>Забележки</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Последна модификация</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Изплатено</source>
        <translation>Paid</translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>Тип на операцията по под&amp;разбиране ...</source>
        <translation>&amp;Default operation type ...</translation>
    </message>
    <message>
        <source>&amp;Последната извършена</source>
        <translation>&amp;The last one made</translation>
    </message>
    <message>
        <source>Прихо&amp;д</source>
        <translation>&amp;Income</translation>
    </message>
    <message>
        <source>&amp;Разход</source>
        <translation>&amp;Expense</translation>
    </message>
    <message>
        <source>Валутни операции</source>
        <translation>Currency operations</translation>
    </message>
    <message>
        <source>Не предлагай валутен курс, аз ще попълня сам</source>
        <translation>Do not offer a rate, I will fill it in myself</translation>
    </message>
    <message>
        <source>Автоматично предлагай последния използван курс</source>
        <translation>Offer the last rate used automatically</translation>
    </message>
    <message>
        <source>Автоматично предлагай усреднен курс ...</source>
        <translation>Offer an average rate automatically ...</translation>
    </message>
    <message>
        <source>Питай ме за потвърждение при всяка нова операция</source>
        <translation>Ask me to confirm for every new operation</translation>
    </message>
    <message>
        <source>Показвай само днешните операции при отваряне на файл</source>
        <translation>Show only today&apos;s operations when a file is opened</translation>
    </message>
    <message>
        <source>Вкл&amp;ючвай и подкатегориите при избор на категория</source>
        <translation>Incl&amp;ude the subcategories when a category is chosen</translation>
    </message>
    <message>
        <source>Показвай сумите в евро</source>
        <translation>Show the amounts in euro</translation>
    </message>
    <message>
        <source>При двойно кликване на категория ...</source>
        <translation>On a double click on a category ...</translation>
    </message>
    <message>
        <source>Добавяй категорията в списъка на избраните категории</source>
        <translation>Add the category to the list of chosen categories</translation>
    </message>
    <message>
        <source>Създавай нова операция в тази категория</source>
        <translation>Create a new operation in this category</translation>
    </message>
    <message>
        <source>Настро&amp;йка на полетата за печат ...</source>
        <translation>Set up the print &amp;fields ...</translation>
    </message>
    <message>
        <source>Отваряй автоматично последния използван &amp;файл ...</source>
        <translation>Open the last used &amp;file automatically ...</translation>
    </message>
    <message>
        <source>Автоматичен архив</source>
        <translation>Automatic backup</translation>
    </message>
    <message>
        <source>Автоматичен запис след вс&amp;яка операция</source>
        <translation>Save automatically after ever&amp;y operation</translation>
    </message>
    <message>
        <source>Създавай резервни копия в директория ...</source>
        <translation>Make backup copies in the folder ...</translation>
    </message>
    <message>
        <source>Използвай директорията на файла</source>
        <translation>Use the file&apos;s folder</translation>
    </message>
    <message>
        <source>Език</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Български</source>
        <translation>Български</translation>
    </message>
    <message>
        <source>&amp;Заключи	F12</source>
        <translation>&amp;Lock	F12</translation>
    </message>
    <message>
        <source>Наложи постоянно заключване</source>
        <translation>Enforce permanent locking</translation>
    </message>
    <message>
        <source>&amp;Помощ</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Помо&amp;щна информация	F1</source>
        <translation>&amp;Help topics	F1</translation>
    </message>
    <message>
        <source>Taliro в &amp;интернет ...</source>
        <translation>Taliro on the &amp;internet ...</translation>
    </message>
    <message>
        <source>Съвет на &amp;деня</source>
        <translation>Tip of the &amp;day</translation>
    </message>
    <message>
        <source>По-ефективна работа с продукта ...</source>
        <translation>Working with the program more efficiently ...</translation>
    </message>
    <message>
        <source>Провери за по-нова версия ...</source>
        <translation>Check for a newer version ...</translation>
    </message>
    <message>
        <source>Препоръчани сайтове ...</source>
        <translation>Recommended sites ...</translation>
    </message>
    <message>
        <source>&amp;За програмата и автора ...</source>
        <translation>&amp;About the program and the author ...</translation>
    </message>
    <message>
        <source>Въвеждай новите плащания в евро</source>
        <translation>Enter new payments in euro</translation>
    </message>
    <message>
        <source>Справка по &amp;категории ...</source>
        <translation>Report by &amp;category ...</translation>
    </message>
    <message>
        <source>Направи &amp;повтаряща се операция ...</source>
        <translation>Make a recurring &amp;operation ...</translation>
    </message>
    <message>
        <source>Планира&amp;ни операции ...</source>
        <translation>Pla&amp;nned operations ...</translation>
    </message>
    <message>
        <source>Бю&amp;джети ...</source>
        <translation>Bu&amp;dgets ...</translation>
    </message>
    <message>
        <source>Слей с друго копие ...</source>
        <translation>Merge with another copy ...</translation>
    </message>
</context>
<context>
    <name>MergeCommands</name>
    <message>
        <source>Файлът „%1“ е създаден от по-нова версия на програмата и не може да бъде слят с този документ.</source>
        <translation>The file “%1” was made by a newer version of the program and cannot be merged with this document.</translation>
    </message>
    <message>
        <source> Планът до копието не е слят: %1 (%2).</source>
        <translation> The plan beside the copy was not merged: %1 (%2).</translation>
    </message>
    <message>
        <source>. Копието не е променено и може да бъде изтрито: „%1“.</source>
        <translation>. The copy was not changed and may be deleted: “%1”.</translation>
    </message>
    <message>
        <source>Сливането е отменено: планът не може да бъде записан.
</source>
        <translation>The merge was cancelled: the plan cannot be written.
</translation>
    </message>
    <message>
        <source>Избраният файл е самият отворен документ, а не друго негово копие.</source>
        <translation>The file chosen is the open document itself, not another copy of it.</translation>
    </message>
</context>
<context>
    <name>MergeConflicts</name>
    <message>
        <source>(изтрит)</source>
        <translation>(deleted)</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>на месец</source>
        <translation>a month</translation>
    </message>
    <message>
        <source>на година</source>
        <translation>a year</translation>
    </message>
    <message>
        <source>Запис </source>
        <translation>Record </translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Валута</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Парола</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>зададена</source>
        <translation>set</translation>
    </message>
    <message>
        <source>няма</source>
        <translation>none</translation>
    </message>
    <message>
        <source>тази парола</source>
        <translation>this password</translation>
    </message>
    <message>
        <source>другата парола</source>
        <translation>the other password</translation>
    </message>
    <message>
        <source>Планирана операция</source>
        <translation>Planned operation</translation>
    </message>
    <message>
        <source>Бюджет</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>без описание</source>
        <translation>no description</translation>
    </message>
    <message>
        <source>без категория</source>
        <translation>no category</translation>
    </message>
    <message>
        <source>без бележки</source>
        <translation>no notes</translation>
    </message>
    <message>
        <source>платен</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>неплатен</source>
        <translation>unpaid</translation>
    </message>
    <message>
        <source>копието: </source>
        <translation>the copy: </translation>
    </message>
</context>
<context>
    <name>MergeConflictsDlg</name>
    <message>
        <source>Какво</source>
        <translation>What</translation>
    </message>
    <message>
        <source>В този документ</source>
        <translation>In this document</translation>
    </message>
    <message>
        <source>Променен</source>
        <translation>Changed</translation>
    </message>
    <message>
        <source>В другото копие</source>
        <translation>In the other copy</translation>
    </message>
    <message>
        <source>Сливане: конфликти</source>
        <translation>Merge: conflicts</translation>
    </message>
    <message>
        <source>Тези неща са променени и в този документ, и в „%1“. Отметнете за всяко кое да остане; предложено е по-късно промененото, а при изтриване срещу промяна - промяната.</source>
        <translation>These were changed both in this document and in “%1”. Tick for each one what stays; the later change is proposed, and for a deletion against a change, the change.</translation>
    </message>
    <message>
        <source>Конфликтите</source>
        <translation>The conflicts</translation>
    </message>
    <message>
        <source>Всички от &amp;този</source>
        <translation>All from &amp;this one</translation>
    </message>
    <message>
        <source>Остава написаното в този документ при всеки конфликт</source>
        <translation>Keeps what this document holds in every conflict</translation>
    </message>
    <message>
        <source>Всички от &amp;другия</source>
        <translation>All from the &amp;other</translation>
    </message>
    <message>
        <source>Остава написаното в другия файл при всеки конфликт</source>
        <translation>Keeps what the other file holds in every conflict</translation>
    </message>
    <message>
        <source>&amp;Слей</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>Откажи</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Стрелка наляво: от този документ, надясно: от другото копие, интервал: другата страна</source>
        <translation>Left arrow: from this document, right: from the other copy, Space: the other side</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Текущия документ е бил модифициран. Желаете ли да съхраните промените?</source>
        <translation>The current document was changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Текущият документ е бил създаден с по-стара версия на Taliro!
Желаете ли автоматично конвертиране?

ВАЖНО!!!
Няма да бъде възможно отварянето на същия файл с
по-стари версии на Taliro.
Направете си копие на данните!</source>
        <translation>The current document was made with an older version of Taliro!
Do you want it converted automatically?

IMPORTANT!!!
The same file will not open in
older versions of Taliro.
Make a copy of the data!</translation>
    </message>
    <message>
        <source>конвертиране?</source>
        <translation>convert?</translation>
    </message>
    <message>
        <source>Този документ е създаден от по-нова версия на Taliro и не може да бъде отворен.
Натиснете OK за изход от програмата...</source>
        <translation>This document was made by a newer version of Taliro and cannot be opened.
Press OK to exit the program...</translation>
    </message>
    <message>
        <source>Програмата не може да продължи работа с текущия формат!
Натиснете ОК за изход ...</source>
        <translation>The program cannot go on with the present format!
Press OK to exit ...</translation>
    </message>
    <message>
        <source>Неозаглавен</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Името на файла съдържа байтове, които не са текст в UTF-8, и програмата не може да го отвори. Преименувайте файла и го отворете отново.</source>
        <translation>The file&apos;s name holds bytes that are not UTF-8 text, and the program cannot open it. Rename the file and open it again.</translation>
    </message>
    <message>
        <source>Отвори въпреки това</source>
        <translation>Open anyway</translation>
    </message>
    <message>
        <source>Запиши въпреки това</source>
        <translation>Save anyway</translation>
    </message>
    <message>
        <source>Откажи</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>NewCategoryDlg</name>
    <message>
        <source>не е указана категория</source>
        <translation>no category given</translation>
    </message>
    <message>
        <source>Промяна на категория</source>
        <translation>Change a category</translation>
    </message>
    <message>
        <source>Нова категория</source>
        <translation>New category</translation>
    </message>
    <message>
        <source>впишете наименование на категорията:</source>
        <translation>type the category&apos;s name:</translation>
    </message>
    <message>
        <source>подкатегория на:</source>
        <translation>subcategory of:</translation>
    </message>
    <message>
        <source>изберете родителска категория (с двойно кликване):</source>
        <translation>choose the parent category (with a double click):</translation>
    </message>
    <message>
        <source>&amp;създай</source>
        <translation>&amp;create</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>NewCurrencyDlg</name>
    <message>
        <source>Нова валута</source>
        <translation>New currency</translation>
    </message>
    <message>
        <source>Промяна</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>укажете наименование:</source>
        <translation>give the name:</translation>
    </message>
    <message>
        <source>&amp;съхрани</source>
        <translation>&amp;save</translation>
    </message>
    <message>
        <source>&amp;отказ</source>
        <translation>&amp;cancel</translation>
    </message>
</context>
<context>
    <name>OfxStatement</name>
    <message>
        <source>няма дата (DTPOSTED)</source>
        <translation>no date (DTPOSTED)</translation>
    </message>
    <message>
        <source>няма сума (TRNAMT)</source>
        <translation>no amount (TRNAMT)</translation>
    </message>
    <message>
        <source>файлът не може да бъде прочетен като OFX</source>
        <translation>the file cannot be read as OFX</translation>
    </message>
    <message>
        <source>във файла няма извлечение (STMTRS или CCSTMTRS)</source>
        <translation>the file holds no statement (STMTRS or CCSTMTRS)</translation>
    </message>
    <message>
        <source>сумата (TRNAMT) &quot;%1&quot; не е число със знак и десетичен знак</source>
        <translation>the amount (TRNAMT) &quot;%1&quot; is not a number of a sign, digits and one decimal mark</translation>
    </message>
    <message>
        <source>сумата (TRNAMT) &quot;%1&quot; е твърде голяма</source>
        <translation>the amount (TRNAMT) &quot;%1&quot; is too large</translation>
    </message>
    <message>
        <source>сумата (TRNAMT) &quot;%1&quot; не е до стотинка</source>
        <translation>the amount (TRNAMT) &quot;%1&quot; is not to the cent</translation>
    </message>
    <message>
        <source>DTPOSTED или TRNAMT е дадено два пъти</source>
        <translation>DTPOSTED or TRNAMT is given twice</translation>
    </message>
    <message>
        <source>датата (DTPOSTED) &quot;%1&quot; не е възможна дата</source>
        <translation>the date (DTPOSTED) &quot;%1&quot; is not a possible date</translation>
    </message>
    <message>
        <source>валутата (CURRENCY/CURSYM) &quot;%1&quot; не е код от три букви</source>
        <translation>the currency (CURRENCY/CURSYM) &quot;%1&quot; is not a code of three letters</translation>
    </message>
    <message>
        <source>валутата (CURDEF) &quot;%1&quot; не е код от три букви</source>
        <translation>the currency (CURDEF) &quot;%1&quot; is not a code of three letters</translation>
    </message>
    <message>
        <source>%1 не е текст в UTF-8, каквото е казано за файла</source>
        <translation>%1 is not UTF-8 text, as the file says it is</translation>
    </message>
    <message>
        <source>ред %1: кодировката &quot;%2&quot; не се поддържа (UTF-8, USASCII, 1252, ISO-8859-1 или 1251)</source>
        <translation>line %1: the encoding &quot;%2&quot; is not supported (UTF-8, USASCII, 1252, ISO-8859-1 or 1251)</translation>
    </message>
    <message>
        <source>ред %1: XML: %2</source>
        <translation>line %1: XML: %2</translation>
    </message>
    <message>
        <source>ред %1: коментарът не е затворен до края на файла</source>
        <translation>line %1: the comment is not closed before the end of the file</translation>
    </message>
    <message>
        <source>ред %1: тагът &quot;%2&quot; не завършва с &quot;&gt;&quot;</source>
        <translation>line %1: the tag &quot;%2&quot; does not end with &quot;&gt;&quot;</translation>
    </message>
    <message>
        <source>ред %1: неразбираем таг &quot;%2&quot;</source>
        <translation>line %1: a tag that cannot be read, &quot;%2&quot;</translation>
    </message>
    <message>
        <source>ред %1: &quot;%2&quot; затваря таг, който не е отворен</source>
        <translation>line %1: &quot;%2&quot; closes a tag that is not open</translation>
    </message>
    <message>
        <source>ред %1: &lt;%2&gt; не е затворен преди %3</source>
        <translation>line %1: &lt;%2&gt; is not closed before %3</translation>
    </message>
    <message>
        <source>ред %1: &lt;%2&gt; не е затворен до края на файла</source>
        <translation>line %1: &lt;%2&gt; is not closed before the end of the file</translation>
    </message>
    <message>
        <source>ред %1: файлът е твърде голям за OFX</source>
        <translation>line %1: the file is too large for OFX</translation>
    </message>
</context>
<context>
    <name>OperationCommands</name>
    <message>
        <source>Сигурни ли сте, че желаете да продължите с изтриването?</source>
        <translation>Are you sure you want to go on with the deletion?</translation>
    </message>
    <message>
        <source>Потвърдете</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Не сте маркирали нито един запис от списъка, върху който да приложите указаната операция!</source>
        <translation>You have not selected any record of the list to apply this operation to!</translation>
    </message>
    <message>
        <source>Липсва селекция</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Сигурни ли сте, че желаете да установите тези операции като изплатени?</source>
        <translation>Are you sure you want to mark these operations as paid?</translation>
    </message>
</context>
<context>
    <name>OperationDlg</name>
    <message>
        <source>ДА</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>Потвърдете!</source>
        <translation>Confirm!</translation>
    </message>
    <message>
        <source>нова операция</source>
        <translation>new operation</translation>
    </message>
    <message>
        <source>кратко описание:</source>
        <translation>short description:</translation>
    </message>
    <message>
        <source>тип операция:</source>
        <translation>type:</translation>
    </message>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>сума:</source>
        <translation>amount:</translation>
    </message>
    <message>
        <source>курс на валута:</source>
        <translation>currency rate:</translation>
    </message>
    <message>
        <source>стойност в лв:</source>
        <translation>value in BGL:</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>курс на валута</source>
        <translation>currency rate</translation>
    </message>
    <message>
        <source>стойност в лв</source>
        <translation>value in BGL</translation>
    </message>
    <message>
        <source>добави/промени плащането</source>
        <translation>add/change the payment</translation>
    </message>
    <message>
        <source>изчисти плащането</source>
        <translation>clear the payment</translation>
    </message>
    <message>
        <source>изплатено?</source>
        <translation>paid?</translation>
    </message>
    <message>
        <source>плащания по операцията:</source>
        <translation>payments of the operation:</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>сума в BGL</source>
        <translation>amount in BGL</translation>
    </message>
    <message>
        <source>курс</source>
        <translation>rate</translation>
    </message>
    <message>
        <source>платено</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>обща сума в лева</source>
        <translation>total in BGL</translation>
    </message>
    <message>
        <source>редакция</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>изтрий</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>изтрий всички</source>
        <translation>delete all</translation>
    </message>
    <message>
        <source>избрана категория:</source>
        <translation>chosen category:</translation>
    </message>
    <message>
        <source>не е избрана категория</source>
        <translation>no category chosen</translation>
    </message>
    <message>
        <source>забележка:</source>
        <translation>note:</translation>
    </message>
    <message>
        <source>съхрани и добави нова</source>
        <translation>save and add new</translation>
    </message>
    <message>
        <source>съхрани</source>
        <translation>save</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Укажете кратко описание за текущата операция тук ...</source>
        <translation>Give a short description of this operation here ...</translation>
    </message>
    <message>
        <source>Укажете дата за тази операция ...</source>
        <translation>Give the date of this operation ...</translation>
    </message>
    <message>
        <source>Укажете тип за тази операция: приход или разход ...</source>
        <translation>Give the type of this operation: income or expense ...</translation>
    </message>
    <message>
        <source>Укажете сумата по това плащане ...</source>
        <translation>Give the amount of this payment ...</translation>
    </message>
    <message>
        <source>Ако не е в ЛЕВА, изберете валутата, в която е сумата по това плащане ...</source>
        <translation>If it is not in BGL, choose the currency of this payment&apos;s amount ...</translation>
    </message>
    <message>
        <source>можете да укажете курс, по който е придобита валутата (ако плащането не е в лева)</source>
        <translation>you may give the rate at which the currency was bought (when the payment is not in BGL)</translation>
    </message>
    <message>
        <source>вместо да задавате курс, можете да укажете стойността на валутата в лева (ако плащането не е в лева)</source>
        <translation>instead of a rate, you may give the currency&apos;s value in BGL (when the payment is not in BGL)</translation>
    </message>
    <message>
        <source>добава/променя плащане по текущата операция ...</source>
        <translation>adds/changes a payment of this operation ...</translation>
    </message>
    <message>
        <source>изчиства данните за добавяното/променяното в момента плащане по тази операция ...</source>
        <translation>clears the data of the payment being added/changed now for this operation ...</translation>
    </message>
    <message>
        <source>указва, дали е извършено това плащане по операцията ...</source>
        <translation>tells whether this payment of the operation was made ...</translation>
    </message>
    <message>
        <source>Списък на плащанията по тази операция. Кликнете 2 пъти определен запис, за да го промените...</source>
        <translation>List of the payments of this operation. Double-click a record to change it...</translation>
    </message>
    <message>
        <source>крайната сума в лева на всички плащания по текущата операция ...</source>
        <translation>the total in BGL of all payments of this operation ...</translation>
    </message>
    <message>
        <source>редакция на маркираното плащане ...</source>
        <translation>edit the selected payment ...</translation>
    </message>
    <message>
        <source>изтриване на маркираното плащане ...</source>
        <translation>delete the selected payment ...</translation>
    </message>
    <message>
        <source>изтриване на всички плащания по тази операция...</source>
        <translation>delete all payments of this operation...</translation>
    </message>
    <message>
        <source>изберете категория, с която ще асоциирате операцията ...</source>
        <translation>choose the category to associate the operation with ...</translation>
    </message>
    <message>
        <source>Ако имате някакви забележки, включете ги тук ...</source>
        <translation>If you have any notes, put them here ...</translation>
    </message>
    <message>
        <source>съхранява операцията и добавя нова...</source>
        <translation>saves the operation and adds a new one...</translation>
    </message>
    <message>
        <source>съхранява операцията ...</source>
        <translation>saves the operation ...</translation>
    </message>
    <message>
        <source>отказва операцията ...</source>
        <translation>cancels the operation ...</translation>
    </message>
    <message>
        <source>ОБЩО BGL</source>
        <translation>TOTAL BGL</translation>
    </message>
    <message>
        <source>Сигурни ли сте, че желаете да изтриете маркираните записи?</source>
        <translation>Are you sure you want to delete the selected records?</translation>
    </message>
    <message>
        <source>Сигурни ли сте, че желаете да изтриете всички записи?</source>
        <translation>Are you sure you want to delete all records?</translation>
    </message>
    <message>
        <source>изберете категория</source>
        <translation>choose a category</translation>
    </message>
    <message>
        <source>избор на категория</source>
        <translation>choose a category</translation>
    </message>
    <message>
        <source>НЕ</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ОБЩО EUR</source>
        <translation>TOTAL EUR</translation>
    </message>
</context>
<context>
    <name>OperationSave</name>
    <message>
        <source>Липсват данни</source>
        <translation>Data missing</translation>
    </message>
    <message>
        <source>Моля, въведете описание на операцията.</source>
        <translation>Please type a description of the operation.</translation>
    </message>
    <message>
        <source>Моля, изберете категория!</source>
        <translation>Please choose a category!</translation>
    </message>
    <message>
        <source>Моля, въведете поне eдно плащане по операцията!</source>
        <translation>Please enter at least one payment of the operation!</translation>
    </message>
    <message>
        <source>Имате 1 плащане в режим на промяна, което не е било съхранено.
Желаете ли да продължите въпреки това?</source>
        <translation>You have 1 payment being changed that was not stored.
Do you want to go on anyway?</translation>
    </message>
    <message>
        <source>Потвърдете</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>OptionsCommands</name>
    <message>
        <source>Езикът на интерфейса ще бъде сменен при следващото стартиране на програмата.</source>
        <translation>The interface&apos;s language will change at the next start of the program.</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Справката не може да бъде отпечатана: </source>
        <translation>The report cannot be printed: </translation>
    </message>
    <message>
        <source>Предпечатен изглед на справката</source>
        <translation>Print preview of the report</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Заключване</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Отключване</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>укажете парола</source>
        <translation>give the password</translation>
    </message>
    <message>
        <source>повторете паролата</source>
        <translation>repeat the password</translation>
    </message>
    <message>
        <source>укажете парола:</source>
        <translation>give the password:</translation>
    </message>
    <message>
        <source>повторете паролата:</source>
        <translation>repeat the password:</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>PaymentRules</name>
    <message>
        <source>Не сте указали сума.</source>
        <translation>You have not given an amount.</translation>
    </message>
    <message>
        <source>Липсват данни</source>
        <translation>Data missing</translation>
    </message>
    <message>
        <source>Сумата е твърде голяма (най-много 1000000000000).</source>
        <translation>The amount is too large (at most 1000000000000).</translation>
    </message>
    <message>
        <source>Грешни данни</source>
        <translation>Wrong data</translation>
    </message>
    <message>
        <source>Сумата в BGL е твърде голяма (най-много 1000000000000).</source>
        <translation>The amount in BGL is too large (at most 1000000000000).</translation>
    </message>
</context>
<context>
    <name>Plan</name>
    <message>
        <source>Непознат вид на повторението.</source>
        <translation>Unknown kind of repetition.</translation>
    </message>
    <message>
        <source>Повторението трябва да е през 1 до 999 дни, седмици, месеца или години.</source>
        <translation>The repetition must be every 1 to 999 days, weeks, months or years.</translation>
    </message>
    <message>
        <source>Началната дата е извън годините от 100 до 9999.</source>
        <translation>The first date is outside the years 100 to 9999.</translation>
    </message>
    <message>
        <source>Денят от месеца трябва да е от 1 до 31.</source>
        <translation>The day of the month must be from 1 to 31.</translation>
    </message>
    <message>
        <source>Поредният ден от седмицата трябва да е първи, втори, трети, четвърти или последен.</source>
        <translation>The weekday&apos;s place in the month must be first, second, third, fourth or last.</translation>
    </message>
    <message>
        <source>Денят от седмицата трябва да е от понеделник до неделя.</source>
        <translation>The day of the week must be from Monday to Sunday.</translation>
    </message>
    <message>
        <source>Непознато правило за почивните дни.</source>
        <translation>Unknown weekend rule.</translation>
    </message>
    <message>
        <source>Броят на повторенията трябва да е поне 1.</source>
        <translation>The number of repetitions must be at least 1.</translation>
    </message>
    <message>
        <source>Крайната дата е преди началната.</source>
        <translation>The end date is before the first date.</translation>
    </message>
    <message>
        <source>Непознат край на повторението.</source>
        <translation>Unknown end of the repetition.</translation>
    </message>
    <message>
        <source>Правилото не дава нито една дата.</source>
        <translation>The rule gives not a single date.</translation>
    </message>
    <message>
        <source>Операцията трябва да е приход или разход.</source>
        <translation>The operation must be an income or an expense.</translation>
    </message>
    <message>
        <source>Документът няма валута %1.</source>
        <translation>The document has no currency %1.</translation>
    </message>
    <message>
        <source>Курсът не може да е отрицателен.</source>
        <translation>The rate cannot be negative.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 %3 при бюджет %4 %3 за %5</source>
        <translation>%1: %2 %3 against a budget of %4 %3 for %5</translation>
    </message>
</context>
<context>
    <name>PlanChanges</name>
    <message>
        <source>
Планът е само за четене и не може да бъде променян.</source>
        <translation>
The plan is read-only and cannot be changed.</translation>
    </message>
    <message>
        <source>Планът не е записан и промяната е отменена.
</source>
        <translation>The plan was not written and the change was undone.
</translation>
    </message>
    <message>
        <source>Планираните операции не са записани в регистъра: планът не може да бъде записан.
</source>
        <translation>The planned operations were not posted: the plan could not be written.
</translation>
    </message>
</context>
<context>
    <name>PlanCommands</name>
    <message>
        <source>Записани без питане планирани операции: %1</source>
        <translation>Planned operations posted without asking: %1</translation>
    </message>
    <message>
        <source>Записани планирани операции: %1</source>
        <translation>Planned operations posted: %1</translation>
    </message>
    <message>
        <source>Повтарящата се операция е добавена към плана.</source>
        <translation>The recurring operation was added to the plan.</translation>
    </message>
</context>
<context>
    <name>PlanFile</name>
    <message>
        <source>„%1“ %2</source>
        <translation>“%1” %2</translation>
    </message>
    <message>
        <source>не е обект</source>
        <translation>is not an object</translation>
    </message>
    <message>
        <source>липсва</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>не е списък</source>
        <translation>is not a list</translation>
    </message>
    <message>
        <source>не е цяло число</source>
        <translation>is not a whole number</translation>
    </message>
    <message>
        <source>не е число</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>не е true или false</source>
        <translation>is not true or false</translation>
    </message>
    <message>
        <source>не е текст</source>
        <translation>is not a text</translation>
    </message>
    <message>
        <source>съдържа знак, който документът не може да съхрани</source>
        <translation>holds a character the document cannot hold</translation>
    </message>
    <message>
        <source>не е дата ГГГГ-ММ-ДД</source>
        <translation>is not a date YYYY-MM-DD</translation>
    </message>
    <message>
        <source>не е дата и час ГГГГ-ММ-ДДTЧЧ:ММ:СС</source>
        <translation>is not a date and time YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>„%1“ е „%2“, а трябва да е едно от: %3</source>
        <translation>“%1” is “%2” but must be one of: %3</translation>
    </message>
    <message>
        <source>е извън допустимото</source>
        <translation>is out of range</translation>
    </message>
    <message>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>е празен</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>повтаря по-ранен запис</source>
        <translation>repeats an earlier entry</translation>
    </message>
    <message>
        <source>не е JSON (байт %1)</source>
        <translation>is not JSON (byte %1)</translation>
    </message>
    <message>
        <source>не е JSON</source>
        <translation>is not JSON</translation>
    </message>
    <message>
        <source>не е план на Taliro (липсва „taliroPlan“)</source>
        <translation>is not a Taliro plan (“taliroPlan” is missing)</translation>
    </message>
    <message>
        <source>записан е от по-нова версия на програмата (формат %1)</source>
        <translation>it was written by a newer version of the program (format %1)</translation>
    </message>
    <message>
        <source>не е план на Taliro</source>
        <translation>is not a Taliro plan</translation>
    </message>
    <message>
        <source>принадлежи на документа „%1“</source>
        <translation>it belongs to the document “%1”</translation>
    </message>
    <message>
        <source>Планът „</source>
        <translation>The plan “</translation>
    </message>
    <message>
        <source>“ не може да бъде записан: </source>
        <translation>” cannot be written: </translation>
    </message>
    <message>
        <source>; оставен е непокътнат.</source>
        <translation>; it is left untouched.</translation>
    </message>
    <message>
        <source>повреденият файл не може да бъде преименуван (</source>
        <translation>the damaged file cannot be renamed (</translation>
    </message>
    <message>
        <source>няма достатъчно памет.</source>
        <translation>there is not enough memory.</translation>
    </message>
</context>
<context>
    <name>PlanForecast</name>
    <message>
        <source>бюджетите и плановете му не са взети предвид</source>
        <translation>its budgets and plans are left out</translation>
    </message>
</context>
<context>
    <name>PlanKeeper</name>
    <message>
        <source>Резервното копие на плана не е записано: </source>
        <translation>The plan&apos;s backup copy was not written: </translation>
    </message>
    <message>
        <source>Планът „%1“ не може да бъде прочетен: %2. Документът е отворен с празен план; файлът ще бъде запазен под друго име, когато планът бъде записан.</source>
        <translation>The plan “%1” cannot be read: %2. The document is open with an empty plan; the file will be kept under another name when the plan is written.</translation>
    </message>
    <message>
        <source>Планът „%1“ не е приложен: %2. Файлът не се променя.</source>
        <translation>The plan “%1” is not applied: %2. The file is not changed.</translation>
    </message>
</context>
<context>
    <name>PlanListDlg</name>
    <message>
        <source>планирани операции</source>
        <translation>planned operations</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>повторение</source>
        <translation>repeats</translation>
    </message>
    <message>
        <source>следваща дата</source>
        <translation>next date</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>&amp;нова ...</source>
        <translation>&amp;new ...</translation>
    </message>
    <message>
        <source>Нова повтаряща се операция ...</source>
        <translation>A new recurring operation ...</translation>
    </message>
    <message>
        <source>&amp;промяна ...</source>
        <translation>&amp;change ...</translation>
    </message>
    <message>
        <source>Промяна на маркираната повтаряща се операция ...</source>
        <translation>Changes the marked recurring operation ...</translation>
    </message>
    <message>
        <source>&amp;изтрий</source>
        <translation>&amp;delete</translation>
    </message>
    <message>
        <source>Изтрива маркираната повтаряща се операция; записаното остава ...</source>
        <translation>Deletes the marked recurring operation; what was posted stays ...</translation>
    </message>
    <message>
        <source>&amp;Запиши сега</source>
        <translation>&amp;Post now</translation>
    </message>
    <message>
        <source>Записва в регистъра операциите на маркирания план, чиято дата е настъпила ...</source>
        <translation>Posts the due operations of the marked plan into the register ...</translation>
    </message>
    <message>
        <source>изхо&amp;д</source>
        <translation>e&amp;xit</translation>
    </message>
    <message>
        <source>не се записва</source>
        <translation>not posted</translation>
    </message>
    <message>
        <source>приключил</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>Сигурни ли сте, че желаете да изтриете тази повтаряща се операция? Вече записаните операции остават в регистъра.</source>
        <translation>Are you sure you want to delete this recurring operation? The operations already posted stay in the register.</translation>
    </message>
    <message>
        <source>Потвърдете</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Няма операции от този план, чиято дата е настъпила.</source>
        <translation>No operation of this plan is due.</translation>
    </message>
</context>
<context>
    <name>PlanPosting</name>
    <message>
        <source>няма курс на %1 към BGL</source>
        <translation>there is no rate of %1 to BGL</translation>
    </message>
    <message>
        <source>стойността в BGL на %1 %2 е извън допустимото</source>
        <translation>the value in BGL of %1 %2 is out of range</translation>
    </message>
    <message>
        <source>категорията %1 липсва в документа</source>
        <translation>the category %1 is missing from the document</translation>
    </message>
    <message>
        <source>Документът няма повече номера за операции.</source>
        <translation>The document has no more operation numbers.</translation>
    </message>
</context>
<context>
    <name>PlanTemplateDlg</name>
    <message>
        <source>нова повтаряща се операция</source>
        <translation>new recurring operation</translation>
    </message>
    <message>
        <source>повтаряща се операция</source>
        <translation>recurring operation</translation>
    </message>
    <message>
        <source>операция</source>
        <translation>operation</translation>
    </message>
    <message>
        <source>описание:</source>
        <translation>description:</translation>
    </message>
    <message>
        <source>приход</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разход</source>
        <translation>expense</translation>
    </message>
    <message>
        <source>тип:</source>
        <translation>type:</translation>
    </message>
    <message>
        <source>избор на категория</source>
        <translation>choose a category</translation>
    </message>
    <message>
        <source>категория:</source>
        <translation>category:</translation>
    </message>
    <message>
        <source>забележка:</source>
        <translation>notes:</translation>
    </message>
    <message>
        <source>плащания</source>
        <translation>payments</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>изплатено</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>добави</source>
        <translation>add</translation>
    </message>
    <message>
        <source>сума:</source>
        <translation>amount:</translation>
    </message>
    <message>
        <source>курс:</source>
        <translation>rate:</translation>
    </message>
    <message>
        <source>плащания по операцията</source>
        <translation>payments of the operation</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>курс</source>
        <translation>rate</translation>
    </message>
    <message>
        <source>платено</source>
        <translation>paid</translation>
    </message>
    <message>
        <source>редакция</source>
        <translation>edit</translation>
    </message>
    <message>
        <source>изтрий</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>повторение</source>
        <translation>repetition</translation>
    </message>
    <message>
        <source>през колко</source>
        <translation>how often</translation>
    </message>
    <message>
        <source>мярка на повторението</source>
        <translation>unit of the repetition</translation>
    </message>
    <message>
        <source>дни</source>
        <translation>days</translation>
    </message>
    <message>
        <source>седмици</source>
        <translation>weeks</translation>
    </message>
    <message>
        <source>месеца</source>
        <translation>months</translation>
    </message>
    <message>
        <source>години</source>
        <translation>years</translation>
    </message>
    <message>
        <source>всеки:</source>
        <translation>every:</translation>
    </message>
    <message>
        <source>на</source>
        <translation>on</translation>
    </message>
    <message>
        <source>на число от месеца</source>
        <translation>on a day of the month</translation>
    </message>
    <message>
        <source>число от месеца</source>
        <translation>day of the month</translation>
    </message>
    <message>
        <source>на последния ден</source>
        <translation>on the last day</translation>
    </message>
    <message>
        <source>на ден от седмицата</source>
        <translation>on a weekday</translation>
    </message>
    <message>
        <source>кой поред</source>
        <translation>which one</translation>
    </message>
    <message>
        <source>първия</source>
        <translation>the first</translation>
    </message>
    <message>
        <source>втория</source>
        <translation>the second</translation>
    </message>
    <message>
        <source>третия</source>
        <translation>the third</translation>
    </message>
    <message>
        <source>четвъртия</source>
        <translation>the fourth</translation>
    </message>
    <message>
        <source>последния</source>
        <translation>the last</translation>
    </message>
    <message>
        <source>ден от седмицата</source>
        <translation>weekday</translation>
    </message>
    <message>
        <source>понеделник</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>вторник</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>сряда</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>четвъртък</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>петък</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>събота</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>неделя</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>в месеца:</source>
        <translation>in the month:</translation>
    </message>
    <message>
        <source>остава в почивния ден</source>
        <translation>stays on the weekend day</translation>
    </message>
    <message>
        <source>в петъка преди него</source>
        <translation>on the Friday before</translation>
    </message>
    <message>
        <source>в понеделника след него</source>
        <translation>on the Monday after</translation>
    </message>
    <message>
        <source>в почивен ден:</source>
        <translation>on a weekend:</translation>
    </message>
    <message>
        <source>от дата:</source>
        <translation>from:</translation>
    </message>
    <message>
        <source>без край</source>
        <translation>no end</translation>
    </message>
    <message>
        <source>след</source>
        <translation>after</translation>
    </message>
    <message>
        <source>край след брой пъти</source>
        <translation>end after a number of times</translation>
    </message>
    <message>
        <source>брой пъти</source>
        <translation>number of times</translation>
    </message>
    <message>
        <source> пъти</source>
        <translation> times</translation>
    </message>
    <message>
        <source>край на дата</source>
        <translation>end on a date</translation>
    </message>
    <message>
        <source>последна дата</source>
        <translation>last date</translation>
    </message>
    <message>
        <source>край:</source>
        <translation>end:</translation>
    </message>
    <message>
        <source>записвай без питане, когато настъпи датата</source>
        <translation>post without asking when the date comes</translation>
    </message>
    <message>
        <source>съхрани</source>
        <translation>save</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
    <message>
        <source>Кратко описание на операцията, както ще бъде записана ...</source>
        <translation>A short description of the operation, as it will be posted ...</translation>
    </message>
    <message>
        <source>Курс на валутата; празно или 0: при записването се взема средният курс на валутата в документа (за EUR фиксираният) ...</source>
        <translation>The rate of the currency; empty or 0: the average rate of the currency in the document is taken when posting (the fixed one for EUR) ...</translation>
    </message>
    <message>
        <source>Операцията се записва при отварянето на документа без да бъдете питани ...</source>
        <translation>The operation is posted when the document opens, without asking you ...</translation>
    </message>
    <message>
        <source>липсваща категория</source>
        <translation>missing category</translation>
    </message>
    <message>
        <source>изберете категория</source>
        <translation>choose a category</translation>
    </message>
    <message>
        <source>среден</source>
        <translation>average</translation>
    </message>
    <message>
        <source>ДА</source>
        <translation>YES</translation>
    </message>
    <message>
        <source>НЕ</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>промени</source>
        <translation>change</translation>
    </message>
    <message>
        <source> число</source>
        <translation> day</translation>
    </message>
    <message>
        <source> път</source>
        <translation> time</translation>
    </message>
</context>
<context>
    <name>PlanWords</name>
    <message>
        <source>1-во</source>
        <translation>the 1st</translation>
    </message>
    <message>
        <source>2-ро</source>
        <translation>the 2nd</translation>
    </message>
    <message>
        <source>3-то</source>
        <translation>the 3rd</translation>
    </message>
    <message>
        <source>4-то</source>
        <translation>the 4th</translation>
    </message>
    <message>
        <source>5-о</source>
        <translation>the 5th</translation>
    </message>
    <message>
        <source>6-о</source>
        <translation>the 6th</translation>
    </message>
    <message>
        <source>7-мо</source>
        <translation>the 7th</translation>
    </message>
    <message>
        <source>8-мо</source>
        <translation>the 8th</translation>
    </message>
    <message>
        <source>9-о</source>
        <translation>the 9th</translation>
    </message>
    <message>
        <source>10-о</source>
        <translation>the 10th</translation>
    </message>
    <message>
        <source>11-о</source>
        <translation>the 11th</translation>
    </message>
    <message>
        <source>12-о</source>
        <translation>the 12th</translation>
    </message>
    <message>
        <source>13-о</source>
        <translation>the 13th</translation>
    </message>
    <message>
        <source>14-о</source>
        <translation>the 14th</translation>
    </message>
    <message>
        <source>15-о</source>
        <translation>the 15th</translation>
    </message>
    <message>
        <source>16-о</source>
        <translation>the 16th</translation>
    </message>
    <message>
        <source>17-о</source>
        <translation>the 17th</translation>
    </message>
    <message>
        <source>18-о</source>
        <translation>the 18th</translation>
    </message>
    <message>
        <source>19-о</source>
        <translation>the 19th</translation>
    </message>
    <message>
        <source>20-о</source>
        <translation>the 20th</translation>
    </message>
    <message>
        <source>21-во</source>
        <translation>the 21st</translation>
    </message>
    <message>
        <source>22-ро</source>
        <translation>the 22nd</translation>
    </message>
    <message>
        <source>23-то</source>
        <translation>the 23rd</translation>
    </message>
    <message>
        <source>24-то</source>
        <translation>the 24th</translation>
    </message>
    <message>
        <source>25-о</source>
        <translation>the 25th</translation>
    </message>
    <message>
        <source>26-о</source>
        <translation>the 26th</translation>
    </message>
    <message>
        <source>27-мо</source>
        <translation>the 27th</translation>
    </message>
    <message>
        <source>28-мо</source>
        <translation>the 28th</translation>
    </message>
    <message>
        <source>29-о</source>
        <translation>the 29th</translation>
    </message>
    <message>
        <source>30-о</source>
        <translation>the 30th</translation>
    </message>
    <message>
        <source>31-во</source>
        <translation>the 31st</translation>
    </message>
    <message>
        <source>януари</source>
        <translation>January</translation>
    </message>
    <message>
        <source>февруари</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>април</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>юни</source>
        <translation>June</translation>
    </message>
    <message>
        <source>юли</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>септември</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октомври</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноември</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декември</source>
        <translation>December</translation>
    </message>
    <message>
        <source>в понеделник</source>
        <translation>on Monday</translation>
    </message>
    <message>
        <source>във вторник</source>
        <translation>on Tuesday</translation>
    </message>
    <message>
        <source>в сряда</source>
        <translation>on Wednesday</translation>
    </message>
    <message>
        <source>в четвъртък</source>
        <translation>on Thursday</translation>
    </message>
    <message>
        <source>в петък</source>
        <translation>on Friday</translation>
    </message>
    <message>
        <source>в събота</source>
        <translation>on Saturday</translation>
    </message>
    <message>
        <source>в неделя</source>
        <translation>on Sunday</translation>
    </message>
    <message>
        <source>в първия понеделник</source>
        <translation>on the first Monday</translation>
    </message>
    <message>
        <source>в първия вторник</source>
        <translation>on the first Tuesday</translation>
    </message>
    <message>
        <source>в първата сряда</source>
        <translation>on the first Wednesday</translation>
    </message>
    <message>
        <source>в първия четвъртък</source>
        <translation>on the first Thursday</translation>
    </message>
    <message>
        <source>в първия петък</source>
        <translation>on the first Friday</translation>
    </message>
    <message>
        <source>в първата събота</source>
        <translation>on the first Saturday</translation>
    </message>
    <message>
        <source>в първата неделя</source>
        <translation>on the first Sunday</translation>
    </message>
    <message>
        <source>във втория понеделник</source>
        <translation>on the second Monday</translation>
    </message>
    <message>
        <source>във втория вторник</source>
        <translation>on the second Tuesday</translation>
    </message>
    <message>
        <source>във втората сряда</source>
        <translation>on the second Wednesday</translation>
    </message>
    <message>
        <source>във втория четвъртък</source>
        <translation>on the second Thursday</translation>
    </message>
    <message>
        <source>във втория петък</source>
        <translation>on the second Friday</translation>
    </message>
    <message>
        <source>във втората събота</source>
        <translation>on the second Saturday</translation>
    </message>
    <message>
        <source>във втората неделя</source>
        <translation>on the second Sunday</translation>
    </message>
    <message>
        <source>в третия понеделник</source>
        <translation>on the third Monday</translation>
    </message>
    <message>
        <source>в третия вторник</source>
        <translation>on the third Tuesday</translation>
    </message>
    <message>
        <source>в третата сряда</source>
        <translation>on the third Wednesday</translation>
    </message>
    <message>
        <source>в третия четвъртък</source>
        <translation>on the third Thursday</translation>
    </message>
    <message>
        <source>в третия петък</source>
        <translation>on the third Friday</translation>
    </message>
    <message>
        <source>в третата събота</source>
        <translation>on the third Saturday</translation>
    </message>
    <message>
        <source>в третата неделя</source>
        <translation>on the third Sunday</translation>
    </message>
    <message>
        <source>в четвъртия понеделник</source>
        <translation>on the fourth Monday</translation>
    </message>
    <message>
        <source>в четвъртия вторник</source>
        <translation>on the fourth Tuesday</translation>
    </message>
    <message>
        <source>в четвъртата сряда</source>
        <translation>on the fourth Wednesday</translation>
    </message>
    <message>
        <source>в четвъртия четвъртък</source>
        <translation>on the fourth Thursday</translation>
    </message>
    <message>
        <source>в четвъртия петък</source>
        <translation>on the fourth Friday</translation>
    </message>
    <message>
        <source>в четвъртата събота</source>
        <translation>on the fourth Saturday</translation>
    </message>
    <message>
        <source>в четвъртата неделя</source>
        <translation>on the fourth Sunday</translation>
    </message>
    <message>
        <source>в последния понеделник</source>
        <translation>on the last Monday</translation>
    </message>
    <message>
        <source>в последния вторник</source>
        <translation>on the last Tuesday</translation>
    </message>
    <message>
        <source>в последната сряда</source>
        <translation>on the last Wednesday</translation>
    </message>
    <message>
        <source>в последния четвъртък</source>
        <translation>on the last Thursday</translation>
    </message>
    <message>
        <source>в последния петък</source>
        <translation>on the last Friday</translation>
    </message>
    <message>
        <source>в последната събота</source>
        <translation>on the last Saturday</translation>
    </message>
    <message>
        <source>в последната неделя</source>
        <translation>on the last Sunday</translation>
    </message>
    <message>
        <source>на %1 число</source>
        <translation>on %1</translation>
    </message>
    <message>
        <source>в последния ден</source>
        <translation>on the last day</translation>
    </message>
    <message>
        <source>в последния ден на %1</source>
        <translation>on the last day of %1</translation>
    </message>
    <message>
        <source>на %1 %2</source>
        <translation>on %1 %2</translation>
    </message>
    <message>
        <source>%1 на %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>всеки ден</source>
        <translation>every day</translation>
    </message>
    <message>
        <source>всеки %1 дни</source>
        <translation>every %1 days</translation>
    </message>
    <message>
        <source>всяка седмица %1</source>
        <translation>every week %1</translation>
    </message>
    <message>
        <source>всеки %1 седмици %2</source>
        <translation>every %1 weeks %2</translation>
    </message>
    <message>
        <source>всеки месец %1</source>
        <translation>every month %1</translation>
    </message>
    <message>
        <source>всеки %1 месеца %2</source>
        <translation>every %1 months %2</translation>
    </message>
    <message>
        <source>всяка година %1</source>
        <translation>every year %1</translation>
    </message>
    <message>
        <source>всеки %1 години %2</source>
        <translation>every %1 years %2</translation>
    </message>
    <message>
        <source>; ако е почивен ден — петъкът преди</source>
        <translation>; on a weekend — the Friday before</translation>
    </message>
    <message>
        <source>; ако е почивен ден — понеделникът след</source>
        <translation>; on a weekend — the Monday after</translation>
    </message>
    <message>
        <source>; до %1</source>
        <translation>; until %1</translation>
    </message>
    <message>
        <source>; 1 път</source>
        <translation>; once</translation>
    </message>
    <message>
        <source>; %1 пъти</source>
        <translation>; %1 times</translation>
    </message>
</context>
<context>
    <name>PrintFields</name>
    <message>
        <source>Моля, въведете число.</source>
        <translation>Please enter a number.</translation>
    </message>
</context>
<context>
    <name>PrintFieldsDlg</name>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>сума BGL</source>
        <translation>amount BGL</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>Настройка на полетата в отпечатаните справки</source>
        <translation>Setting up the fields of the printed reports</translation>
    </message>
    <message>
        <source>моля, укажете широчина в милиметри за всяко поле от отпечатаните справки</source>
        <translation>please give a width in millimetres for each field of the printed reports</translation>
    </message>
    <message>
        <source>Съхрани</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PrintMode</name>
    <message>
        <source>картината</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>непозната опция %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>опцията %1 не приема стойност</source>
        <translation>the option %1 takes no value</translation>
    </message>
    <message>
        <source>опцията %1 иска %2</source>
        <translation>the option %1 needs %2</translation>
    </message>
    <message>
        <source>%1 иска %2</source>
        <translation>%1 needs %2</translation>
    </message>
    <message>
        <source>принтерът %1 не може да бъде използван: %2</source>
        <translation>the printer %1 cannot be used: %2</translation>
    </message>
    <message>
        <source>няма принтер по подразбиране</source>
        <translation>there is no default printer</translation>
    </message>
    <message>
        <source>няма принтер с името &quot;%1&quot;</source>
        <translation>there is no printer named &quot;%1&quot;</translation>
    </message>
    <message>
        <source>справката</source>
        <translation>report</translation>
    </message>
    <message>
        <source>%1 е самият документ; %2 се записва в друг файл</source>
        <translation>%1 is the document itself; the %2 is written to another file</translation>
    </message>
    <message>
        <source>%1: файлът не може да бъде записан: %2</source>
        <translation>%1: the file cannot be written: %2</translation>
    </message>
    <message>
        <source>%1: във файла има документ на Taliro; за да бъде заменен, дайте %2</source>
        <translation>%1: the file holds a Taliro document; to replace it, give %2</translation>
    </message>
    <message>
        <source>непознат режим</source>
        <translation>unknown mode</translation>
    </message>
    <message>
        <source>ФАЙЛ</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>ПРИНТЕР ФАЙЛ</source>
        <translation>PRINTER FILE</translation>
    </message>
    <message>
        <source>ИЗХОД.pdf [--landscape] [--force] [--in-eur] [ОПЦИИ НА taliro-cli totals] ФАЙЛ</source>
        <translation>OUT.pdf [--landscape] [--force] [--in-eur] [OPTIONS OF taliro-cli totals] FILE</translation>
    </message>
    <message>
        <source>Употреба:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Опции на филтъра:</source>
        <translation>Filter options:</translation>
    </message>
    <message>
        <source>ИЗХОД.pdf се заменя и когато в него има документ на Taliro</source>
        <translation>OUT.pdf is replaced even when it holds a Taliro document</translation>
    </message>
</context>
<context>
    <name>QifStatement</name>
    <message>
        <source>ред </source>
        <translation>line </translation>
    </message>
    <message>
        <source>записът няма дата (D)</source>
        <translation>the record has no date (D)</translation>
    </message>
    <message>
        <source>записът няма сума (T)</source>
        <translation>the record has no amount (T)</translation>
    </message>
    <message>
        <source>файлът не започва с !Type:Bank, !Type:CCard или !Type:Cash</source>
        <translation>the file does not start with !Type:Bank, !Type:CCard or !Type:Cash</translation>
    </message>
    <message>
        <source>датата &quot;</source>
        <translation>the date &quot;</translation>
    </message>
    <message>
        <source>&quot; не може да бъде прочетена</source>
        <translation>&quot; cannot be read</translation>
    </message>
    <message>
        <source>сумата &quot;</source>
        <translation>the amount &quot;</translation>
    </message>
    <message>
        <source>без ^ между записите от редове </source>
        <translation>no ^ between the records of lines </translation>
    </message>
    <message>
        <source> и </source>
        <translation> and </translation>
    </message>
    <message>
        <source>: разделени са при втората дата (D)</source>
        <translation>: split at the second date (D)</translation>
    </message>
    <message>
        <source>: разделени са при втората сума (T)</source>
        <translation>: split at the second amount (T)</translation>
    </message>
    <message>
        <source>ред 1: във файла няма записи от !Type:Bank, !Type:CCard или !Type:Cash</source>
        <translation>line 1: the file has no records of !Type:Bank, !Type:CCard or !Type:Cash</translation>
    </message>
    <message>
        <source>датите </source>
        <translation>the dates </translation>
    </message>
    <message>
        <source> могат да се четат и като ден.месец, и като месец.ден; прочетени са с деня първи</source>
        <translation> can be read both as day.month and as month.day; they were read with the day first</translation>
    </message>
    <message>
        <source>редът не е в UTF-8 като останалите</source>
        <translation>the line is not in UTF-8 like the others</translation>
    </message>
</context>
<context>
    <name>QtPrompter</name>
    <message>
        <source>Търси в:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Име на файла:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>Тип на файла:</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>Запиши</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отвори</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Не</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Файлът „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ вече съществува.
Желаете ли да го замените?</source>
        <translation>” already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>RateSuggestion</name>
    <message>
        <source>последния използван</source>
        <translation>the last used</translation>
    </message>
    <message>
        <source>усреднен</source>
        <translation>the average</translation>
    </message>
    <message>
        <source>Желаете ли да приложите </source>
        <translation>Do you want to apply the </translation>
    </message>
    <message>
        <source> курс за валутата </source>
        <translation> rate for the currency </translation>
    </message>
    <message>
        <source>?

(Yes) да, приложи </source>
        <translation>?

(Yes) yes, apply the </translation>
    </message>
    <message>
        <source> курс
(No) не, аз ще въведа нов курс
(Cancel) запази текущата стойност</source>
        <translation> rate
(No) no, I will enter a new rate
(Cancel) keep the present value</translation>
    </message>
    <message>
        <source>Указване на курс</source>
        <translation>Giving a rate</translation>
    </message>
</context>
<context>
    <name>RecoveryCopy</name>
    <message>
        <source>не е копие за възстановяване на Taliro</source>
        <translation>is not a Taliro recovery copy</translation>
    </message>
    <message>
        <source>копието е непълно: има </source>
        <translation>the copy is incomplete: it has </translation>
    </message>
    <message>
        <source> байта от </source>
        <translation> bytes of </translation>
    </message>
    <message>
        <source>съдържанието на копието е променено след записа</source>
        <translation>the copy&apos;s content was changed after it was written</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>всички имена за копия за възстановяване са заети</source>
        <translation>every name for recovery copies is taken</translation>
    </message>
    <message>
        <source>Незаписаните промени не са запазени: </source>
        <translation>The unsaved changes were not kept: </translation>
    </message>
    <message>
        <source>документът не може да бъде записан</source>
        <translation>the document cannot be written</translation>
    </message>
    <message>
        <source>Копието за възстановяване не е записано: </source>
        <translation>The recovery copy was not written: </translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>Има незаписани промени от </source>
        <translation>There are unsaved changes from </translation>
    </message>
    <message>
        <source> на компютъра „</source>
        <translation> on the computer “</translation>
    </message>
    <message>
        <source> в „</source>
        <translation> in “</translation>
    </message>
    <message>
        <source>“: работата с документа е прекъсната, преди да бъдат записани.

„Възстанови“ ги слива с документа, без да отменя записаното след това. „По-късно“ ги пази до следващото отваряне.</source>
        <translation>”: the work with the document was interrupted before they were saved.

“Restore” merges them into the document without undoing what was saved since. “Later” keeps them until the next open.</translation>
    </message>
    <message>
        <source>Има незаписани промени от прекъсната работа с документа: отключете го, за да ги възстановите.</source>
        <translation>There are unsaved changes from an interrupted session with the document: unlock it to restore them.</translation>
    </message>
    <message>
        <source>Копието с незаписани промени „</source>
        <translation>The copy with unsaved changes “</translation>
    </message>
    <message>
        <source>“ е повредено (</source>
        <translation>” is damaged (</translation>
    </message>
    <message>
        <source>) и не е приложено.</source>
        <translation>) and was not applied.</translation>
    </message>
    <message>
        <source>
То е оставено настрана като „</source>
        <translation>
It was set aside as “</translation>
    </message>
    <message>
        <source>
Не може да бъде преместено настрана (</source>
        <translation>
It cannot be set aside (</translation>
    </message>
    <message>
        <source>).</source>
        <translation>).</translation>
    </message>
    <message>
        <source>Незаписаните промени от </source>
        <translation>The unsaved changes from </translation>
    </message>
    <message>
        <source> ще бъдат изхвърлени и не могат да бъдат върнати.
Да бъдат ли изхвърлени?</source>
        <translation> will be discarded and cannot be brought back.
Discard them?</translation>
    </message>
    <message>
        <source>Копието „</source>
        <translation>The copy “</translation>
    </message>
    <message>
        <source>“ не може да бъде изтрито: </source>
        <translation>” cannot be deleted: </translation>
    </message>
    <message>
        <source>незаписаните промени от </source>
        <translation>the unsaved changes from </translation>
    </message>
</context>
<context>
    <name>RecoveryOfferDlg</name>
    <message>
        <source>Възстанови</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>По-късно</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Изхвърли промените</source>
        <translation>Discard the changes</translation>
    </message>
</context>
<context>
    <name>ReportChart</name>
    <message>
        <source>други</source>
        <translation>others</translation>
    </message>
    <message>
        <source>картината не може да бъде кодирана като PNG</source>
        <translation>the picture cannot be encoded as PNG</translation>
    </message>
</context>
<context>
    <name>ReportCommands</name>
    <message>
        <source>Справката не е отпечатана.
</source>
        <translation>The report was not printed.
</translation>
    </message>
</context>
<context>
    <name>ReportCsv</name>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>път</source>
        <translation>path</translation>
    </message>
    <message>
        <source>средно на месец</source>
        <translation>monthly average</translation>
    </message>
    <message>
        <source>дял %</source>
        <translation>share %</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>СПРАВКА ЗА </source>
        <translation>REPORT OF </translation>
    </message>
    <message>
        <source>ПРИХОДИТЕ</source>
        <translation>INCOME</translation>
    </message>
    <message>
        <source>РАЗХОДИТЕ</source>
        <translation>EXPENSES</translation>
    </message>
    <message>
        <source>ПРИХОДИТЕ И РАЗХОДИТЕ</source>
        <translation>INCOME AND EXPENSES</translation>
    </message>
    <message>
        <source> ОТ </source>
        <translation> FROM </translation>
    </message>
    <message>
        <source> ДО </source>
        <translation> TO </translation>
    </message>
    <message>
        <source>ВАЛУТЕН КРИТЕРИЙ: </source>
        <translation>CURRENCY CRITERION: </translation>
    </message>
    <message>
        <source>дата</source>
        <translation>date</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
    <message>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>сума</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>вал.</source>
        <translation>curr.</translation>
    </message>
    <message>
        <source>сума BGL</source>
        <translation>amount BGL</translation>
    </message>
    <message>
        <source>забележки</source>
        <translation>notes</translation>
    </message>
    <message>
        <source> ПРИХОД:</source>
        <translation> INCOME:</translation>
    </message>
    <message>
        <source> РАЗХОД:</source>
        <translation> EXPENSE:</translation>
    </message>
    <message>
        <source> БАЛАНС:</source>
        <translation> BALANCE:</translation>
    </message>
    <message>
        <source>отпечатано на: </source>
        <translation>printed on: </translation>
    </message>
    <message>
        <source> / файл: </source>
        <translation> / file: </translation>
    </message>
    <message>
        <source> — регистър на приходите и разходите</source>
        <translation> — register of income and expenses</translation>
    </message>
    <message>
        <source>сума %1</source>
        <translation>amount %1</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>устройството за печат не може да бъде използвано</source>
        <translation>the printer cannot be used</translation>
    </message>
    <message>
        <source>нова страница не може да бъде започната</source>
        <translation>a new page cannot be started</translation>
    </message>
    <message>
        <source>отпечатването не завърши</source>
        <translation>the printing did not finish</translation>
    </message>
</context>
<context>
    <name>RowTexts</name>
    <message>
        <source>П</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Р</source>
        <translation>E</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>не</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>Файлът „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>“ не може да бъде записан: </source>
        <translation>” cannot be written: </translation>
    </message>
    <message>
        <source>на мястото му има символна връзка и тя е оставена непокътната.</source>
        <translation>there is a symbolic link in its place and it was left intact.</translation>
    </message>
    <message>
        <source>не е обикновен файл.</source>
        <translation>is not a regular file.</translation>
    </message>
    <message>
        <source>файлът е на потребителя „</source>
        <translation>the file belongs to the user “</translation>
    </message>
    <message>
        <source>“ и е оставен непокътнат.</source>
        <translation>” and was left intact.</translation>
    </message>
    <message>
        <source>в папката не могат да се създават файлове</source>
        <translation>no files can be created in the folder</translation>
    </message>
</context>
<context>
    <name>Search</name>
    <message>
        <source>Задължително е да изберете търсене в поне едно от трите възможни полета!</source>
        <translation>You must choose to search in at least one of the three fields!</translation>
    </message>
    <message>
        <source>Липсва избор</source>
        <translation>No choice</translation>
    </message>
    <message>
        <source>В режим на търсене OR, опцията &quot;търси същата фраза&quot; е неприложима. Желаете ли да бъде деактивирана?</source>
        <translation>In the OR search mode the option &quot;search the same phrase&quot; does not apply. Do you want it turned off?</translation>
    </message>
    <message>
        <source>Изберете</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Съчетанието на тази опция с операция OR е несъвместимо!</source>
        <translation>Combining this option with the OR operation is not possible!</translation>
    </message>
    <message>
        <source>Невалиден избор</source>
        <translation>Invalid choice</translation>
    </message>
    <message>
        <source>Резултатите са филтрирани по зададения критерий.
Натиснете F5 за опресняване,
ако желаете да се върнете към предишния
набор от записи.</source>
        <translation>The results are filtered by the given criterion.
Press F5 to refresh
if you want to return to the previous
set of records.</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>Търсене</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>търсене на:</source>
        <translation>search for:</translation>
    </message>
    <message>
        <source>Тази опция указва на програмата да търси всички думи въведени от потребителя...</source>
        <translation>This option makes the program search for all the words the user typed...</translation>
    </message>
    <message>
        <source>Намирането на която и да е от въведените думи, ще бъде считано за съвпадение...</source>
        <translation>Finding any of the words typed counts as a match...</translation>
    </message>
    <message>
        <source>За съвпадащ ще се приема само запис, който не съдържа нито една от посочените думи за търсене...</source>
        <translation>Only a record that holds none of the words searched for counts as a match...</translation>
    </message>
    <message>
        <source>търси същата фраза</source>
        <translation>search the same phrase</translation>
    </message>
    <message>
        <source>Ако желаете да търсите точно определена поредица от символи, активирайте тази опция...</source>
        <translation>To search for an exact sequence of characters, turn this option on...</translation>
    </message>
    <message>
        <source>търсене в:</source>
        <translation>search in:</translation>
    </message>
    <message>
        <source>описание</source>
        <translation>description</translation>
    </message>
    <message>
        <source>Указва търсене в полето за описание на операциите...</source>
        <translation>Searches the description field of the operations...</translation>
    </message>
    <message>
        <source>валута</source>
        <translation>currency</translation>
    </message>
    <message>
        <source>Указва търсене в полето за наименование на валута ...</source>
        <translation>Searches the currency name field ...</translation>
    </message>
    <message>
        <source>забележки</source>
        <translation>notes</translation>
    </message>
    <message>
        <source>Указва търсене в полето за забележки на операциите...</source>
        <translation>Searches the notes field of the operations...</translation>
    </message>
    <message>
        <source>други опции</source>
        <translation>other options</translation>
    </message>
    <message>
        <source>прави разлика между малки и главни букви</source>
        <translation>match upper and lower case</translation>
    </message>
    <message>
        <source>Ако е активирана тази опция ще счита малките и големите букви като различни...</source>
        <translation>When this option is on, lower and upper case letters count as different...</translation>
    </message>
    <message>
        <source>показвай само съвпадащите редове</source>
        <translation>show only the matching rows</translation>
    </message>
    <message>
        <source>Ако активирате тази опция, на екрана ще се визуализират само съвпадащите редове. Иначе ще бъдат маркирани...</source>
        <translation>When you turn this option on, only the matching rows are shown on the screen. Otherwise they are selected...</translation>
    </message>
    <message>
        <source>търси</source>
        <translation>search</translation>
    </message>
    <message>
        <source>отказ</source>
        <translation>cancel</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Настройките не бяха прочетени: файлът „</source>
        <translation>The settings were not read: the file “</translation>
    </message>
    <message>
        <source>“ не може да бъде отворен: </source>
        <translation>” cannot be opened: </translation>
    </message>
    <message>
        <source>Настройките не бяха запазени. </source>
        <translation>The settings were not saved. </translation>
    </message>
</context>
<context>
    <name>StatementCommands</name>
    <message>
        <source>Четене на файла…</source>
        <translation>Reading the file…</translation>
    </message>
    <message>
        <source>Сравняване с регистъра…</source>
        <translation>Matching against the register…</translation>
    </message>
    <message>
        <source>Четене на редовете…</source>
        <translation>Reading the lines…</translation>
    </message>
</context>
<context>
    <name>StatementImport</name>
    <message>
        <source>сумата е 0.00</source>
        <translation>the amount is 0.00</translation>
    </message>
    <message>
        <source>стойността в BGL е отрицателна</source>
        <translation>the value in BGL is negative</translation>
    </message>
    <message>
        <source>стойността в BGL не е число</source>
        <translation>the value in BGL is not a number</translation>
    </message>
    <message>
        <source>сумата не е число</source>
        <translation>the amount is not a number</translation>
    </message>
    <message>
        <source>стойността в BGL е над 1000000000000.00</source>
        <translation>the value in BGL is over 1000000000000.00</translation>
    </message>
    <message>
        <source>сумата е над 1000000000000.00</source>
        <translation>the amount is over 1000000000000.00</translation>
    </message>
    <message>
        <source>кодът на валутата &quot;</source>
        <translation>the currency code &quot;</translation>
    </message>
    <message>
        <source>&quot; не може да бъде записан</source>
        <translation>&quot; cannot be stored</translation>
    </message>
    <message>
        <source>няма курс за валутата </source>
        <translation>no rate for the currency </translation>
    </message>
    <message>
        <source>В документа няма валути </source>
        <translation>The document has no currencies </translation>
    </message>
    <message>
        <source>.
Да бъдат ли създадени, за да се импортират редовете в тях?</source>
        <translation>.
Create them so that the rows in them are imported?</translation>
    </message>
    <message>
        <source>Импортиране на извлечение</source>
        <translation>Import a statement</translation>
    </message>
    <message>
        <source>Извлечението не може да бъде прочетено и нищо не е импортирано.
</source>
        <translation>The statement cannot be read and nothing was imported.
</translation>
    </message>
    <message>
        <source>Добавени операции: </source>
        <translation>Operations added: </translation>
    </message>
    <message>
        <source>
Пропуснати редове: </source>
        <translation>
Rows skipped: </translation>
    </message>
    <message>
        <source>
Отказани редове: </source>
        <translation>
Rows refused: </translation>
    </message>
    <message>
        <source>
Нови валути: </source>
        <translation>
New currencies: </translation>
    </message>
    <message>
        <source>Датите във файла могат да се четат и като ден.месец, и като месец.ден. Денят ли е първи?</source>
        <translation>The dates of the file can be read both as day.month and as month.day. Is the day first?</translation>
    </message>
    <message>
        <source>операцията от </source>
        <translation>the operation of </translation>
    </message>
    <message>
        <source> е със същата банкова референция</source>
        <translation> has the same bank reference</translation>
    </message>
    <message>
        <source> е със същите тип, сума, валута и описание</source>
        <translation> has the same type, amount, currency and description</translation>
    </message>
    <message>
        <source>по-горният ред от </source>
        <translation>the earlier line of </translation>
    </message>
</context>
<context>
    <name>StatementMappingDlg</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Дебит</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Кредит</source>
        <translation>Credit</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Валута</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Референция</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Колони на извлечението</source>
        <translation>Columns of the statement</translation>
    </message>
    <message>
        <source>Профил:</source>
        <translation>Profile:</translation>
    </message>
    <message>
        <source>(нов)</source>
        <translation>(new)</translation>
    </message>
    <message>
        <source>име на профила</source>
        <translation>profile name</translation>
    </message>
    <message>
        <source>&amp;Запиши профила</source>
        <translation>&amp;Save the profile</translation>
    </message>
    <message>
        <source>; (точка и запетая)</source>
        <translation>; (semicolon)</translation>
    </message>
    <message>
        <source>, (запетая)</source>
        <translation>, (comma)</translation>
    </message>
    <message>
        <source>табулация</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Разделител:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Кодировка:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Пропусни редове в началото:</source>
        <translation>Skip rows at the start:</translation>
    </message>
    <message>
        <source>Първият ред са заглавия</source>
        <translation>The first row holds headings</translation>
    </message>
    <message>
        <source>Вид на датата:</source>
        <translation>Date form:</translation>
    </message>
    <message>
        <source>Десетична запетая</source>
        <translation>Decimal comma</translation>
    </message>
    <message>
        <source>Първите редове на извлечението</source>
        <translation>The first rows of the statement</translation>
    </message>
    <message>
        <source>Напред</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Въведете име на профила.</source>
        <translation>Type a name for the profile.</translation>
    </message>
    <message>
        <source>Профил</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Колоните не са указани: </source>
        <translation>The columns are not given: </translation>
    </message>
    <message>
        <source>Получател</source>
        <translation>Payee</translation>
    </message>
</context>
<context>
    <name>StatementProgressDlg</name>
    <message>
        <source>Импортиране на извлечение</source>
        <translation>Import a statement</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Отказване…</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>StatementReviewDlg</name>
    <message>
        <source>вероятно повторение</source>
        <translation>likely repeated</translation>
    </message>
    <message>
        <source>текстът е променен</source>
        <translation>the text was changed</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Сума</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Валута</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Категория</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Отбелязване</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Причина</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Импортиране на банково извлечение</source>
        <translation>Import a bank statement</translation>
    </message>
    <message>
        <source>Редовете на извлечението</source>
        <translation>The rows of the statement</translation>
    </message>
    <message>
        <source>Курс в BGL за единица:</source>
        <translation>Rate in BGL for one unit:</translation>
    </message>
    <message>
        <source>&amp;Категория ...</source>
        <translation>&amp;Category ...</translation>
    </message>
    <message>
        <source>Категорията на маркираните редове; без маркирани - на всички редове, за които категория не е научена от документа</source>
        <translation>The category of the selected rows; with none selected, of every row whose category was not learnt from the document</translation>
    </message>
    <message>
        <source>Импортирай</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>За импортиране: </source>
        <translation>To import: </translation>
    </message>
    <message>
        <source>, приходи </source>
        <translation>, income </translation>
    </message>
    <message>
        <source> BGL, разходи </source>
        <translation> BGL, expenses </translation>
    </message>
</context>
<context>
    <name>StatementText</name>
    <message>
        <source>не е число</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>хилядите не са отделени в групи по три цифри</source>
        <translation>does not separate thousands in groups of three digits</translation>
    </message>
    <message>
        <source>може да се чете и с десетична точка, и с десетична запетая</source>
        <translation>can be read with a decimal point and with a decimal comma</translation>
    </message>
    <message>
        <source>не е до стотинка</source>
        <translation>is not to the cent</translation>
    </message>
    <message>
        <source>е твърде голяма</source>
        <translation>is too large</translation>
    </message>
</context>
<context>
    <name>SyncCopyQuestion</name>
    <message>
        <source>Намерено е копие от синхронизация „%1“ (%2): в него може да има промени, записани на другия компютър.

Да бъде ли слято с отворения документ? Копието остава на мястото си.</source>
        <translation>A copy from synchronization was found: “%1” (%2). It may hold changes made on the other computer.

Merge it into the open document? The copy stays where it is.</translation>
    </message>
    <message>
        <source>&amp;Слей</source>
        <translation>&amp;Merge</translation>
    </message>
    <message>
        <source>По-&amp;късно</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>&amp;Не питай за това копие</source>
        <translation>&amp;Do not ask about this copy</translation>
    </message>
</context>
<context>
    <name>SystemErrors</name>
    <message>
        <source>няма място на диска</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>квотата на диска е изчерпана</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>няма права за четене</source>
        <translation>no right to read</translation>
    </message>
    <message>
        <source>няма права за запис</source>
        <translation>no right to write</translation>
    </message>
    <message>
        <source>носителят е само за четене</source>
        <translation>the medium is read-only</translation>
    </message>
    <message>
        <source>името на файла е твърде дълго</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>няма такъв файл</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>папката не съществува</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>част от пътя не е папка</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>това е папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>твърде много символни връзки</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>файлът е на друга файлова система</source>
        <translation>the file is on another file system</translation>
    </message>
    <message>
        <source>временният файл и документът са на различни файлови системи</source>
        <translation>the temporary file and the document are on different file systems</translation>
    </message>
    <message>
        <source>грешка при четене от диска</source>
        <translation>error reading from the disk</translation>
    </message>
    <message>
        <source>грешка при запис на диска</source>
        <translation>error writing to the disk</translation>
    </message>
    <message>
        <source>програмата има твърде много отворени файлове</source>
        <translation>the program has too many open files</translation>
    </message>
    <message>
        <source>системата има твърде много отворени файлове</source>
        <translation>the system has too many open files</translation>
    </message>
    <message>
        <source>файлът е по-голям от разрешеното</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>файлът би станал по-голям от разрешеното</source>
        <translation>the file would grow larger than allowed</translation>
    </message>
    <message>
        <source>файлът е зает от системата</source>
        <translation>the file is busy with the system</translation>
    </message>
    <message>
        <source>няма такова устройство или никой не чете от канала</source>
        <translation>no such device, or nobody reads from the pipe</translation>
    </message>
    <message>
        <source>няма такова устройство</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>няма достатъчно памет</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>системна грешка </source>
        <translation>system error </translation>
    </message>
    <message>
        <source>това е именуван канал, а не обикновен файл</source>
        <translation>this is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>това е устройство, а не обикновен файл</source>
        <translation>this is a device, not a regular file</translation>
    </message>
    <message>
        <source>това е гнездо за връзка между програми, а не обикновен файл</source>
        <translation>this is a socket for talking between programs, not a regular file</translation>
    </message>
    <message>
        <source>това не е обикновен файл</source>
        <translation>this is not a regular file</translation>
    </message>
</context>
<context>
    <name>TaliroApp</name>
    <message>
        <source>Taliro вече работи, но не отговори навреме. Файлът „</source>
        <translation>Taliro is already running but did not answer in time. The file “</translation>
    </message>
    <message>
        <source>“ не е отворен, за да не се пише в него от две програми наведнъж.
Опитайте отново след малко.</source>
        <translation>” was not opened, so that two programs do not write to it at once.
Try again in a moment.</translation>
    </message>
    <message>
        <source>Програмата е помолена да приключи, но незаписаните промени не могат да бъдат запазени за възстановяване: </source>
        <translation>The program was asked to end, but the unsaved changes cannot be kept for recovery: </translation>
    </message>
    <message>
        <source>.
Запишете документа, преди да затворите програмата.</source>
        <translation>.
Save the document before you close the program.</translation>
    </message>
</context>
<context>
    <name>TaliroView</name>
    <message>
        <source>Този документ е защитен с парола. Изберете &quot;Отключване&quot; от менюто &quot;Настройки&quot;, за да го отключите.</source>
        <translation>This document is protected with a password. Choose &quot;Unlock&quot; from the &quot;Settings&quot; menu to unlock it.</translation>
    </message>
    <message>
        <source>за периода от ... до ...</source>
        <translation>for the period from ... to ...</translation>
    </message>
    <message>
        <source>тип</source>
        <translation>type</translation>
    </message>
    <message>
        <source>приходи и разходи</source>
        <translation>income and expenses</translation>
    </message>
    <message>
        <source>приходи</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разходи</source>
        <translation>expenses</translation>
    </message>
    <message>
        <source>категории</source>
        <translation>categories</translation>
    </message>
    <message>
        <source>избрани категории</source>
        <translation>chosen categories</translation>
    </message>
    <message>
        <source>включи и подкатегориите</source>
        <translation>include the subcategories</translation>
    </message>
    <message>
        <source>према&amp;хни</source>
        <translation>remo&amp;ve</translation>
    </message>
    <message>
        <source>покажи вси&amp;чки</source>
        <translation>show a&amp;ll</translation>
    </message>
    <message>
        <source>филтриране по валута:</source>
        <translation>filter by currency:</translation>
    </message>
    <message>
        <source>суми</source>
        <translation>totals</translation>
    </message>
    <message>
        <source>приходи:</source>
        <translation>income:</translation>
    </message>
    <message>
        <source>разходи:</source>
        <translation>expenses:</translation>
    </message>
    <message>
        <source>баланс:</source>
        <translation>balance:</translation>
    </message>
    <message>
        <source>операции</source>
        <translation>operations</translation>
    </message>
    <message>
        <source>всички операции</source>
        <translation>all operations</translation>
    </message>
    <message>
        <source>само платените</source>
        <translation>paid only</translation>
    </message>
    <message>
        <source>само неплатените</source>
        <translation>unpaid only</translation>
    </message>
    <message>
        <source>без филтър</source>
        <translation>no filter</translation>
    </message>
    <message>
        <source>Позволява указването на долна граница за времеви период при филтриране...</source>
        <translation>Sets the lower limit of the period for the filter...</translation>
    </message>
    <message>
        <source>Позволява указването на горна граница за времеви период при филтриране...</source>
        <translation>Sets the upper limit of the period for the filter...</translation>
    </message>
    <message>
        <source>Маркирайте категория и натиснете F2, за да я включите в списъка на избраните ...</source>
        <translation>Select a category and press F2 to add it to the list of chosen ones ...</translation>
    </message>
    <message>
        <source>Премахва избора на категория при филтриране...</source>
        <translation>Removes the choice of a category for the filter...</translation>
    </message>
    <message>
        <source>Съдържа списъка на всички данни отговарящи на зададените критерии</source>
        <translation>Holds the list of all data matching the criteria given</translation>
    </message>
    <message>
        <source>Показва крайната сума от приходи за указания период и категория...</source>
        <translation>Shows the total income for the given period and category...</translation>
    </message>
    <message>
        <source>Показва крайната сума от разходи за указания период и категория...</source>
        <translation>Shows the total expenses for the given period and category...</translation>
    </message>
    <message>
        <source>Показва баланса, изчислен при изваждането на разходите от приходите...</source>
        <translation>Shows the balance, the expenses taken from the income...</translation>
    </message>
    <message>
        <source>Изберете режим на визуализиране на данните по тип ...</source>
        <translation>Choose how the data is shown by type ...</translation>
    </message>
    <message>
        <source>Премахва маркираната категория от списъка на избраните категории ...</source>
        <translation>Removes the selected category from the list of chosen categories ...</translation>
    </message>
    <message>
        <source>Списък на избраните категории, по които ще се филтрира тази справка ...</source>
        <translation>List of the chosen categories this report is filtered by ...</translation>
    </message>
    <message>
        <source>изчистване на всички установени филтри ...</source>
        <translation>clears all filters set ...</translation>
    </message>
    <message>
        <source>указва, дали програмата да визуализира и данните за подкатегориите на избраните категории.</source>
        <translation>tells whether the program also shows the data of the chosen categories&apos; subcategories.</translation>
    </message>
    <message>
        <source>Записва текущия филтър във външен файл ...</source>
        <translation>Saves the present filter to a file ...</translation>
    </message>
    <message>
        <source>Зарежда филтри от външен файл ...</source>
        <translation>Loads filters from a file ...</translation>
    </message>
    <message>
        <source>Защита</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Не сте избрали категория от списъка на категориите!</source>
        <translation>You have not chosen a category from the category list!</translation>
    </message>
    <message>
        <source>Липсва селекция</source>
        <translation>No selection</translation>
    </message>
    <message>
        <source>Сигурни сте, че желаете да премахнете избраната категория?</source>
        <translation>Are you sure you want to remove the chosen category?</translation>
    </message>
    <message>
        <source>Потвърдете</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>начало на периода</source>
        <translation>start of the period</translation>
    </message>
    <message>
        <source>край на периода</source>
        <translation>end of the period</translation>
    </message>
    <message>
        <source>филтриране по валута</source>
        <translation>filter by currency</translation>
    </message>
    <message>
        <source>запиши филтъра във файл</source>
        <translation>save the filter to a file</translation>
    </message>
    <message>
        <source>зареди филтър от файл</source>
        <translation>load a filter from a file</translation>
    </message>
    <message>
        <source>категория</source>
        <translation>category</translation>
    </message>
</context>
<context>
    <name>TipDlg</name>
    <message>
        <source>Съвет на деня</source>
        <translation>Tip of the day</translation>
    </message>
    <message>
        <source>&amp;показвай съветите</source>
        <translation>&amp;show the tips</translation>
    </message>
    <message>
        <source>&amp;Следващия</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>&amp;Затвори</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>TipsReader</name>
    <message>
        <source>Знаете ли, че ...</source>
        <translation>Did you know ...</translation>
    </message>
    <message>
        <source>Файлът със съветите не съществува в указаната директория!</source>
        <translation>The tips file does not exist in the given folder!</translation>
    </message>
    <message>
        <source>Има проблем с четенето на файла със съветите.</source>
        <translation>There is a problem reading the tips file.</translation>
    </message>
    <message>
        <source>Файлът със съветите не съдържа нито един съвет.</source>
        <translation>The tips file holds no tip.</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Нов</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Отвори</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Запиши</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Печат</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Валути</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>Категории</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>Търси</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Опресни</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Добави</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Промени</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>Изтрий</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TransferCommands</name>
    <message>
        <source>Филтърът не е записан.
</source>
        <translation>The filter was not written.
</translation>
    </message>
</context>
<context>
    <name>UndoCaptions</name>
    <message>
        <source>добавянето</source>
        <translation>adding</translation>
    </message>
    <message>
        <source>промяната</source>
        <translation>change</translation>
    </message>
    <message>
        <source>изтриването</source>
        <translation>deletion</translation>
    </message>
    <message>
        <source>отбелязването като изплатени</source>
        <translation>marking as paid</translation>
    </message>
    <message>
        <source>импортирането</source>
        <translation>import</translation>
    </message>
    <message>
        <source>импортирането на извлечението</source>
        <translation>statement import</translation>
    </message>
    <message>
        <source>промяната в категориите</source>
        <translation>category change</translation>
    </message>
    <message>
        <source>промяната във валутите</source>
        <translation>currency change</translation>
    </message>
    <message>
        <source>заключването с парола</source>
        <translation>locking with a password</translation>
    </message>
    <message>
        <source>премахването на паролата</source>
        <translation>password removal</translation>
    </message>
    <message>
        <source>Отм&amp;ени</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Възс&amp;танови</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>записването на планираните операции</source>
        <translation>posting of planned operations</translation>
    </message>
    <message>
        <source>сливането</source>
        <translation>merge</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Тази операция изисква връзка с интернет. Желаете ли да продължите?</source>
        <translation>This operation needs an internet connection. Do you want to go on?</translation>
    </message>
    <message>
        <source>Връзка с интернет</source>
        <translation>Internet connection</translation>
    </message>
    <message>
        <source>Вие работите с най-новата версия на продукта.</source>
        <translation>You are using the newest version of the product.</translation>
    </message>
    <message>
        <source>Най-новата версия на продукта Taliro е </source>
        <translation>The newest version of Taliro is </translation>
    </message>
    <message>
        <source>, а копието, с което работите е </source>
        <translation>, and the copy you are using is </translation>
    </message>
    <message>
        <source>.
Желаете ли да изтеглите новата версия на програмата сега?

URL на файла е: </source>
        <translation>.
Do you want to download the new version of the program now?

The file&apos;s URL is: </translation>
    </message>
    <message>
        <source>Сайтът на програмата не отговори навреме. Проверете връзката с интернет и опитайте отново по-късно.</source>
        <translation>The program&apos;s web site did not answer in time. Check the internet connection and try again later.</translation>
    </message>
    <message>
        <source>Сведенията за новата версия не могат да бъдат получени от сайта на програмата. Проверете връзката с интернет и опитайте отново по-късно.</source>
        <translation>The information about the new version cannot be had from the program&apos;s web site. Check the internet connection and try again later.</translation>
    </message>
    <message>
        <source>Адресът на новата версия не е уеб адрес и няма да бъде отворен:
</source>
        <translation>The address of the new version is not a web address and will not be opened:
</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Проверка за по-нова версия ...</source>
        <translation>Check for a newer version ...</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Връзка с интернет</source>
        <translation>Internet connection</translation>
    </message>
</context>
<context>
    <name>WindowMerge</name>
    <message>
        <source>„%1“ не е копие на този регистър: двата файла нямат общ запис и обща версия не е известна.
Нищо не е променено.</source>
        <translation>“%1” is no copy of this register: the two files have no record in common and no common version is known.
Nothing was changed.</translation>
    </message>
    <message>
        <source>от другото копие: нови %1, променени %2, изтрити %3</source>
        <translation>from the other copy: new %1, changed %2, deleted %3</translation>
    </message>
    <message>
        <source>; записи са преномерирани, по-ранните отмени са изчистени</source>
        <translation>; records renumbered, earlier undo steps cleared</translation>
    </message>
</context>
<context>
    <name>YearDiagram</name>
    <message>
        <source>кликнете бутона &quot;обнови&quot; за опресняване на графиката...</source>
        <translation>click the &quot;update&quot; button to refresh the chart...</translation>
    </message>
    <message>
        <source>януари</source>
        <translation>January</translation>
    </message>
    <message>
        <source>феврурари</source>
        <translation>February</translation>
    </message>
    <message>
        <source>март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>април</source>
        <translation>April</translation>
    </message>
    <message>
        <source>май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>юни</source>
        <translation>June</translation>
    </message>
    <message>
        <source>юли</source>
        <translation>July</translation>
    </message>
    <message>
        <source>август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>септември</source>
        <translation>September</translation>
    </message>
    <message>
        <source>октомври</source>
        <translation>October</translation>
    </message>
    <message>
        <source>ноември</source>
        <translation>November</translation>
    </message>
    <message>
        <source>декември</source>
        <translation>December</translation>
    </message>
    <message>
        <source>месеци</source>
        <translation>months</translation>
    </message>
    <message>
        <source>приходи</source>
        <translation>income</translation>
    </message>
    <message>
        <source>разходи</source>
        <translation>expenses</translation>
    </message>
    <message>
        <source>СПРАВКА ЗА ПРИХОДИТЕ И РАЗХОДИТЕ ПРЕЗ %1 ГОДИНА</source>
        <translation>REPORT OF THE INCOME AND EXPENSES IN %1</translation>
    </message>
    <message>
        <source>сума %1</source>
        <translation>amount %1</translation>
    </message>
    <message>
        <source>Диаграмата за %1 г. не може да бъде начертана: сумите в BGL на годината не са крайни числа или надхвърлят 1000000000000000 по абсолютна стойност.</source>
        <translation>The chart of %1 cannot be drawn: the year&apos;s sums in BGL are not finite numbers or exceed 1000000000000000 in absolute value.</translation>
    </message>
    <message>
        <source>--chart-png не може да се съчетава с %1</source>
        <translation>--chart-png does not go with %1</translation>
    </message>
    <message>
        <source>%1 не приема стойност</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>непозната опция %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 изисква стойност</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--chart-png изисква име на файл</source>
        <translation>--chart-png needs a file name</translation>
    </message>
    <message>
        <source>годината трябва да е цяло число от 100 до 9999: %1</source>
        <translation>the year must be a whole number from 100 to 9999: %1</translation>
    </message>
    <message>
        <source>размерът трябва да е ШИРОЧИНАxВИСОЧИНА, най-много 10000x10000: %1</source>
        <translation>the size must be WIDTHxHEIGHT, at most 10000x10000: %1</translation>
    </message>
    <message>
        <source>картината трябва да е поне %1, за да се поберат легендата, месеците и числата: %2</source>
        <translation>the picture must be at least %1 for the legend, the months and the numbers to fit: %2</translation>
    </message>
    <message>
        <source>липсва --year ГОДИНА</source>
        <translation>--year YEAR is missing</translation>
    </message>
    <message>
        <source>посочете точно един документ</source>
        <translation>name exactly one document</translation>
    </message>
</context>
<context>
    <name>YearDiagramDlg</name>
    <message>
        <source>Запиши като картина ...</source>
        <translation>Save as a picture ...</translation>
    </message>
    <message>
        <source>Картини PNG (*.png)|*.png|Всички файлове (*.*)|*.*||</source>
        <translation>PNG pictures (*.png)|*.png|All files (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Диаграма на приходите и разходите по месеци ...</source>
        <translation>Chart of the income and expenses by month ...</translation>
    </message>
    <message>
        <source>Генерирай диаграма за: </source>
        <translation>Make a chart for: </translation>
    </message>
    <message>
        <source>следващата година</source>
        <translation>next year</translation>
    </message>
    <message>
        <source>предишната година</source>
        <translation>previous year</translation>
    </message>
    <message>
        <source>генерирай диаграма</source>
        <translation>make the chart</translation>
    </message>
    <message>
        <source>обнови</source>
        <translation>update</translation>
    </message>
    <message>
        <source>изход</source>
        <translation>exit</translation>
    </message>
    <message>
        <source>Картината не може да бъде записана в </source>
        <translation>The picture cannot be written to </translation>
    </message>
</context>
</TS>

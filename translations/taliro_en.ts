<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="bg_BG">
<context>
    <name>CommandStrings</name>
    <message>
        <source>Taliro е в състояние на готовност ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва съвет на деня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>посете сайта на програмата в интернет, за да проверите за нови версии ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрива всички записи в текущия документ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрива всички записи визуализирани на екрана ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрива всички маркирани записи ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стартира редактора на валутите...
Стартира редактора на валутите...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стартира редактора на категориите ...
Стартира редактора на категориите ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако желаете да добавите нова операция, направете го тук ...
Ако желаете да добавите нова операция, направете го тук ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>От тук се променя съдържанието на транзакцията маркирана в списъка ...
От тук се променя съдържанието на транзакцията маркирана в списъка ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маркира всички записи визуализирани на екрана ...
Маркира всички записи визуализирани на екрана ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опреснява данните и резултатите на екрана ...
Опреснява данните и резултатите на екрана ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Осъществява търсене в активния документ по зададена ключова дума ...
Осъществява търсене в активния документ по зададена ключова дума ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заключва / Отключва документа ....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Стартира калкулатора на Windows ...
Стартира калкулатора на Windows ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва ръководството за работа с продукта ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата, дали да включва данните за подкатегориите при избор на дадена категория ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавя нова транзакция, към категорията, която е маркирана в момента, от списъка на категориите ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавя маркираната категория към списъка на избраните категории ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата да задава типа на операциите по подразбиране като приход ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата да задава типа на операциите по подразбиране като разход ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата да приема типа на последната извършена операция, като тип по подразбиране ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата да третира двойното кликване на списъка с категориите, като желание за добавяне на нова транзакция ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Когато е активирана тази опция, програмата ще записва данните след всяка направена операция ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Премахва установените от потребителя филтри ...
Премахва установените от потребителя филтри ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настройване на широчините на полетата за отпечатаните справки ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дали да се добавя кликнатата категория към списъка на избраните за филтриране категории ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Указва на програмата да показва само операциите извършени днес при отваряне на файл с данни ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва само операциите, които са извършени днес ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При валутни операции, тази опция ще Ви предлага автометично да попълни курса на валутата, използвайки последния такъв за тази валута ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При валутни операции, тази опция ще Ви предлага автометично да попълни курса на валутата, използвайки усреднения курс за тази валута ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забранява възможността, програмата да Ви предлага възможен курс на валутата ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако тази опция не е активирана, програмата няма да Ви пита за потвърждение при попълване на курса ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако е активирана, тази опция ще Ви дадед възможността да отваряте автоматично последния използван документ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва диаграма на приходите и разходите за избрана от Вас година, по месеци ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Позволява извършване на търсене по определена сума във визуализираните записи ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортира данни от друг файл в текущия документ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако маркираните от Вас операции имат статут на неизплатени, тази команда ще промени състоянието им ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проверява за наличието на по-нова версия на програмата по интернет ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарежда филтър, който е бил предварително записани на диска ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съхранява във външен файл филтрите, които сте указали в момента ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съвети за по-ефективна работа с Taliro ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ако не желаете данните ви да бъдат архивирани в директорията по подразбиране, изберете друга ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменя последната промяна на данните в документа ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Възстановява последната отменена промяна на данните ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортира операциите от банково извлечение (CSV, OFX, QIF, camt.053) след преглед ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записва визуализираните записи във файл CSV, който се отваря с електронна таблица ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейсът на програмата на български език (от следващото стартиране)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Интерфейсът на програмата на английски език (от следващото стартиране)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва стойностите и сумите в евро по фиксирания курс 1.95583 лв. за 1 евро; файлът остава в левове ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Създава нов празен документ
Нов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отваря съществуващ документ
Отвори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записва активния документ
Запис</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Записва активния документ под ново име
Запиши като</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Избор и настройка на печатащото устройство ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отпечатва на принтер данните, които са визуализирани на екрана ...	Печат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отвори този документ ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва информация за програмата, нейната версия, автор и авторски права...
За програмата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изход от програмата
Изход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва или скрива лентата с иконите ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва или скрива реда на състоянието</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Езикът на интерфейса: bg (по подразбиране) или en</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Изтриване</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий всички</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий всички визуализирани записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий маркираните</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Нов	Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отвори ...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Запиши	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запиши &amp;като...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печат ...	Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Предпе&amp;чатен изглед на справката ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настро&amp;йка на печата ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Експорт на списъка в CSV ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последни файлове</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из&amp;ход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Редакция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отм&amp;ени	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Възс&amp;танови	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Валутна каса	Ctrl+F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Категории	Ctrl+F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добави тази кате&amp;гория към списъка на избраните ...	F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добави нов запис в избраната категори&amp;я ...	F7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добави нов &amp;запис ...	F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промени &amp;маркирания запис ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтри&amp;й всички</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий вси&amp;чки визуализирани записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий ма&amp;ркираните</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Маркирай всичк&amp;и	Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Опресни	F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Без филтър</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Установи маркираните записи като изплатени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Т&amp;ърси	F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Филтриране по сума ...	Shift+F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортиране на данни от файл ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортиране на банково извлечение ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съхраняване на филтър във файл ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зареждане на филтър от файл ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Калку&amp;латор	F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Изглед</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показва&amp;й лентата с иконите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показвай &amp;реда на състоянието</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пока&amp;жи само днешните операции	Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Диаграма за приходите и разходите през годината ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Визуализирани полета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Покажи всички колони</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Дата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Категория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сума</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Валута</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сума в BGL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Забележки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последна модификация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изплатено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Настройки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип на операцията по под&amp;разбиране ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Последната извършена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прихо&amp;д</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Разход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Валутни операции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не предлагай валутен курс, аз ще попълня сам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматично предлагай последния използван курс</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматично предлагай усреднен курс ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Питай ме за потвърждение при всяка нова операция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показвай само днешните операции при отваряне на файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вкл&amp;ючвай и подкатегориите при избор на категория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показвай сумите в евро</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При двойно кликване на категория ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавяй категорията в списъка на избраните категории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Създавай нова операция в тази категория</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Настро&amp;йка на полетата за печат ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отваряй автоматично последния използван &amp;файл ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматичен архив</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автоматичен запис след вс&amp;яка операция</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Създавай резервни копия в директория ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Използвай директорията на файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Език</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Български</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Заключи	F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наложи постоянно заключване</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Помощ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Помо&amp;щна информация	F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taliro в &amp;интернет ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Съвет на &amp;деня</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По-ефективна работа с продукта ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Провери за по-нова версия ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Препоръчани сайтове ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;За програмата и автора ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsCommands</name>
    <message>
        <source>Езикът на интерфейса ще бъде сменен при следващото стартиране на програмата.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source>Нов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отвори</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запиши</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Валути</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Категории</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Търси</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Опресни</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добави</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Промени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изтрий</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoCaptions</name>
    <message>
        <source>добавянето</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>промяната</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>изтриването</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отбелязването като изплатени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>импортирането</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>импортирането на извлечението</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>промяната в категориите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>промяната във валутите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заключването с парола</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>премахването на паролата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отм&amp;ени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Възс&amp;танови</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>%Ln карточка, которую не удалось прочитать, пропущена.</numerusform>
            <numerusform>%Ln карточки, которые не удалось прочитать, пропущены.</numerusform>
            <numerusform>%Ln карточек, которые не удалось прочитать, пропущены.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Экспорт карточек</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>Нет карточек для экспорта.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV для электронных таблиц (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Экспорт карточки %1 из %2…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>Экспорт остановлен: в файл %1 ничего не записано.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Из %Ln карточки удалены управляющие символы, недопустимые в vCard: %1.</numerusform>
            <numerusform>Из %Ln карточек удалены управляющие символы, недопустимые в vCard: %1.</numerusform>
            <numerusform>Из %Ln карточек удалены управляющие символы, недопустимые в vCard: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Экспортирована %Ln карточка в файл %1.</numerusform>
            <numerusform>Экспортировано %Ln карточки в файл %1.</numerusform>
            <numerusform>Экспортировано %Ln карточек в файл %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Импорт карточек</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Карточки и vCard (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Импорт карточки %1 из %2…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Чтение файлов…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Остановка после текущей карточки…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Карточка «%1» уже сохранена. Заменить её импортируемой?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Пропустить все</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Идёт импорт или экспорт карточек. Повторите попытку, когда он закончится.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Сначала читается папка профилей, чтобы экспорт не пропустил ни одной карточки…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>Нет папки для хранения профилей: в папку программы нельзя записывать, а ваша собственная папка данных не найдена.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>Папка профилей %1 не найдена.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Не удалось прочитать профиль %1: %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Не удалось записать профиль %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>это ссылка, по которой не удаётся перейти.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>Профиль %1 — это ссылка за пределы папки профилей или на несуществующий файл; он оставлен без изменений.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Карточка «%1» уже сохранена: %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>В папке %2 нет профиля с именем точно «%1», а %n профиль отличается от этого имени только регистром букв: %3. Введите имя так, как оно записано у одного из них.</numerusform>
            <numerusform>В папке %2 нет профиля с именем точно «%1», а %n профиля отличаются от этого имени только регистром букв: %3. Введите имя так, как оно записано у одного из них.</numerusform>
            <numerusform>В папке %2 нет профиля с именем точно «%1», а %n профилей отличаются от этого имени только регистром букв: %3. Введите имя так, как оно записано у одного из них.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>Для этого имени пользователя нет профиля: %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Профиля %1 больше нет.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>Фото %1 нельзя использовать: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>его размер больше 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>это не изображение JPEG, PNG или GIF.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Не удалось прочитать звания клана из файла %1: %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Не удалось записать звания клана в файл %1: %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>это ссылка за пределы папки профилей или на несуществующий файл.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>элемент %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>в нём есть управляющий символ (U+%1), который нельзя хранить в адресных книгах</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>оно длиннее %1 символов</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>в нём есть символ NUL</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>в нём есть неполный символ</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>оно длиннее, чем вмещает поле (%1 символов)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>в нём есть перевод строки</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>в нём есть двойная кавычка, за которой следует запятая, конец строки или текст</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>его не удастся прочитать обратно как одно значение</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Не удалось прочитать профиль %1: %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>%1: значение «%2» не удаётся сохранить так, чтобы оно загружалось в том виде, в каком было введено: %3. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>%1: значение «%2» нельзя сохранить: %3. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>это не дата; введите дату в виде 1999-04-23 или --04-23 без года</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>Помимо полей, в карточке хранится больше %1 строк. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>Метку «%1» нельзя сохранить: она не может служить меткой элемента. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>Карточка заняла бы больше %1 MiB. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>Профиль %1 — не текстовый файл.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>Профиль %1: %2 длиннее, чем вмещает поле (%3 символов); ничего не загружено.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>Профиль %1 обрывается после %2 из %3 элементов.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>В профиле %1 после карточки больше данных, чем может храниться в карточке; ничего не загружено.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>не удалось подключиться к дисплею (DISPLAY = «%1», WAYLAND_DISPLAY = «%2»)</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>нет модуля оконной системы «%1» (QT_QPA_PLATFORM = «%2»)</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>не удалось подключиться к дисплею (не заданы ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>не удаётся открыть окно: %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>для папки %1 не задан сервер адресных книг: выберите его в программе (меню «Состав клана» → «Сервер адресных книг…»).</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>в связке ключей нет пароля пользователя %1 на сервере %2: один раз выполните синхронизацию в программе (меню «Состав клана» → «Синхронизировать сейчас»), чтобы пароль сохранился там.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Папка %1 синхронизирована с адресной книгой «%2»: %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>синхронизация не удалась: %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Показывает эти параметры и завершает работу.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Показывает версию программы и завершает работу.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>папка</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Однократно синхронизирует карточки с их сервером адресных книг без открытия окна, сообщает, что изменилось, и завершает работу: с кодом 0, если всё прошло успешно, иначе с кодом 1.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Хранит карточки профилей участников игрового онлайн-клана.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>файлы</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>Файлы vCard, CSV или файлы карточек, из которых нужно импортировать карточки.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[файлы…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Попробуйте «guildkeep --help».</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Хранит карточки в папке &lt;папка&gt;. Текущая папка: %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>отсутствует</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>в нём есть строка размером больше 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>Выберите имя файла с расширением .vcf для vCard или .csv для электронной таблицы, а не %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>Из файла %1 ничего не импортировано: %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>Файл %1 не удалось прочитать дальше карточки %2: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>его размер больше %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>он слишком велик для файла карточки.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>это текст UTF-16 с повреждёнными символами.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>это таблица без столбца Username, а не карточки.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>в нём нет ни одной карточки.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation>карточка %1</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation>%1 из %2: %3</translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation>нет ни имени пользователя, ни полного имени или адреса электронной почты, из которых его можно составить.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (из %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>в нём больше %1 карточек.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln файла</numerusform>
            <numerusform>%Ln файлов</numerusform>
            <numerusform>%Ln файлов</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>Импорт остановлен до чтения первой карточки.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>Импорт остановлен после %1 из %Ln карточки.</numerusform>
            <numerusform>Импорт остановлен после %1 из %Ln карточек.</numerusform>
            <numerusform>Импорт остановлен после %1 из %Ln карточек.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>Из %1 не импортировано ни одной карточки.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>Из %1 импортирована %Ln карточка.</numerusform>
            <numerusform>Из %1 импортировано %Ln карточки.</numerusform>
            <numerusform>Из %1 импортировано %Ln карточек.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Добавленных нет.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Добавлено (%1): %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Заменённых нет.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Заменено (%1): %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Пропущенных нет.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Пропущено (%1): %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Имена пользователей, составленные для контактов без имени (%1): %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- и ещё %1</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Отклонённых нет.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Отклонено (%1):</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>Не перенесено в принятые карточки (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>Не удалось прочитать ещё %Ln файл.</numerusform>
            <numerusform>Не удалось прочитать ещё %Ln файла.</numerusform>
            <numerusform>Не удалось прочитать ещё %Ln файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Импорт карточек</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation>Ошибка %1: %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>Не удалось прочитать ответ сервера: %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>это не ответ multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>в нём больше %1 ресурсов</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>в нём объявлен тип документа</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>в одном из ответов не указан ресурс</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>одна из карточек больше %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>его размер больше %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>такой папки нет</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>у вас нет прав на запись в неё</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>(указана в %1)</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 (указана в %2)</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>это не полный путь, начинающийся с «/»</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>Другую папку для них найти не удалось.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>Вместо неё карточки хранятся в папке %1.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>Папку профилей %1 нельзя использовать: %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>Карточки негде хранить: в папке программы нет доступной вам для записи папки Profiles, а ваша домашняя папка не найдена. Запустите программу с параметром --profiles и укажите папку.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>Окружению рабочего стола не удалось открыть папку профилей. Карточки хранятся в папке %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Выбрать папку…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Использовать папку по умолчанию</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>Карточки хранятся в папке %1.

Выберите для них другую папку, например ту, которую программа синхронизации файлов делает общей с вашим кланом, или вернитесь к папке по умолчанию.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>Карточки хранятся в папке %1.

Выберите для них другую папку, например ту, которую программа синхронизации файлов делает общей с вашим кланом.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Папка профилей</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Использовать другую папку профилей</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>Папку профилей %1 нельзя использовать: %2. Карточки по-прежнему хранятся в папке %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Теперь карточки хранятся в папке %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Карточка «%1» изменена другой программой после того, как была открыта здесь: %2. Заменить её текущей?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Карточка «%1», которая не была открыта здесь, уже сохранена в %2. Заменить её текущей?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>В карточке есть несохранённые изменения. Сохранить их, прежде чем %1?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>В карточке «%1» есть несохранённые изменения. Сохранить их, прежде чем %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Ранги клана изменены другой программой после того, как это окно их прочитало. Заменить их текущими?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Карточка «%1» удалена из папки профилей после того, как была открыта здесь: %2. Сохранить её снова?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>в настройках указано несколько папок (%1), а нужна одна</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> и ещё %1</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Синхронизация ещё не выполнялась.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Синхронизация не выполнена: нужен пароль для сервера %1 (меню «Состав клана» → «Синхронизировать сейчас»).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Сервер адресных книг</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Пароль пользователя %1 на сервере %2:</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Синхронизация не выполнена: пароль не указан.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Синхронизация с адресной книгой «%1»…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>Сбой синхронизации в %1: %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>Сервер отклонил пароль. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Синхронизация с адресной книгой «%1» выполнена в %2: %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>В этой системе нет корзины для карточек из папки %1, а безвозвратно карточки не удаляются никогда: ничего не удалено.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Перемещены в корзину только: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>Не удалось переместить %1 в корзину %2 (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>По адресу %1 находится не номер версии (например, 2.1), а «%2».</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>Нужно имя пользователя: по нему называется файл профиля. Введите его в поле «Username».</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>Имя пользователя «%1» нельзя использовать как имя файла профиля: %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>в нём есть повреждённый символ.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>в нём есть «/», «\», управляющий символ или невидимый символ форматирования.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>его размер в байтах — %1, а имя профиля может занимать не более %2.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>свойство %1 в строке %2 — не текст UTF-8, а для карточки версии 4.0 это обязательно</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>свойство %1 в строке %2 записано в неизвестной программе кодировке «%3»</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>строка %1 длиннее %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>нет END:VCARD перед карточкой, которая начинается в строке %1</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>в ней больше 10 000 строк</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>нет END:VCARD до конца файла</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln строка не в формате vCard (первая — строка %1)</numerusform>
            <numerusform>%Ln строки не в формате vCard (первая — строка %1)</numerusform>
            <numerusform>%Ln строк не в формате vCard (первая — строка %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>не указана версия (VERSION)</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>в строке %1 указана версия %2; читаются только версии 2.1, 3.0 и 4.0</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>строка %1 — не текст UTF-8, а для карточки версии 4.0 это обязательно</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>свойство %1 в строке %2 размером больше 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>свойство %1 в строке %2, данные которого не удаётся декодировать</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>всё, что идёт после 1000-й строки</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>управляющие символы, которых не может быть в карточке</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>фото размером больше 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>фото не в формате JPEG, PNG или GIF</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>полного имени</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>адреса электронной почты</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>поле %1 длиннее %2 символов</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>это текст UTF-16 с повреждёнными символами</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>По адресу %1 получено больше %2 байт.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>По адресу %1 получен закодированный ответ, который не удаётся декодировать.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>Передача данных с адреса %1 не завершилась за %2 с.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>Ответ с адреса %1 закодирован способом «%2», который не удаётся прочитать.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>По адресу %1 получен ответ с HTTP-статусом %2.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>Ответ с адреса %1 не получен за %2 с.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>Сервер по адресу %1 перенаправил запрос, не указав куда (HTTP-статус %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>который не является защищённым адресом</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>который не является веб-адресом</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>Сервер по адресу %1 перенаправил запрос на %2, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>Сервер по адресу %1 перенаправил запрос больше %2 раз.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Не удалось безопасно загрузить %1: %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Не удалось загрузить %1: %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>промежуточный ответ (HTTP-статус %1), дальше которого прочитать не удаётся</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>HTTP-статус %1, а не сам файл</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>По адресу %1 получен ответ: %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>Сервер вернул код %1 на запрос %2.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>Адрес %1 не защищён: пароль передаётся только по https или на этот компьютер.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Сервер по адресу %1 не ответил вовремя.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>Ответ сервера больше %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>Не удалось связаться с сервером по адресу %1: %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Сервер отклонил имя пользователя или пароль.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>Сервер перенаправил запрос на другой сервер: %1.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>Сервер перенаправил запрос слишком много раз.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>Сервер не сообщает, где находятся адресные книги пользователя.</translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>отправлена %n карточка</numerusform>
            <numerusform>отправлено %n карточки</numerusform>
            <numerusform>отправлено %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>получена %n карточка</numerusform>
            <numerusform>получено %n карточки</numerusform>
            <numerusform>получено %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>на сервере удалена %n карточка</numerusform>
            <numerusform>на сервере удалено %n карточки</numerusform>
            <numerusform>на сервере удалено %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>в корзину перемещена %n карточка</numerusform>
            <numerusform>в корзину перемещено %n карточки</numerusform>
            <numerusform>в корзину перемещено %n карточек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n карточка изменена и здесь, и на сервере (рядом сохранена конфликтная копия)</numerusform>
            <numerusform>%n карточки изменены и здесь, и на сервере (рядом сохранены конфликтные копии)</numerusform>
            <numerusform>%n карточек изменено и здесь, и на сервере (рядом сохранены конфликтные копии)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>не синхронизирована %n карточка</numerusform>
            <numerusform>не синхронизировано %n карточки</numerusform>
            <numerusform>не синхронизировано %n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>изменений нет</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1: сервер вернул код %2.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1: на сервере её больше нет.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Значок Guildkeep</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Сервер адресных книг</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Синхронизация этой папки профилей с адресной книгой на сервере CardDAV клана, например Nextcloud или Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Адрес:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>По&amp;дключиться</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>Адресные &amp;книги:</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Адресные книги</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>&amp;Новая адресная книга…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Отключиться</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Введите адрес сервера адресных книг клана.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>Адрес должен начинаться с https:// : по обычному http пароль передаётся только на этот компьютер.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>На сервере пока нет адресной книги для этого пользователя: создайте её кнопкой «Новая адресная книга».</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Новая адресная книга</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Название новой адресной книги:</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Создание адресной книги…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Подключитесь, затем выберите адресную книгу для хранения карточек.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Сначала подключитесь, чтобы проверить адрес и пароль.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Звания клана</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>Звания клана, начиная с высшего. В окне «Состав клана» столбец «Clan Rank» сортируется в этом порядке; звания, которых нет в списке, идут после них.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Новое звание</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Звания</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Сохраняет профиль в папке профилей</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Завершает работу программы без сохранения</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Состав клана</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Состав клана</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Показать состав клана</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Звания клана…</translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation>Экспортировать карточки…</translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation>Импортировать карточки…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Открыть папку профилей</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Использовать другую папку профилей…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Сервер адресных книг…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать сейчас</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Сохранённые имена пользователей</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>будет открыта другая карточка</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Состав клана</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Показывает карточки, в которых есть все введённые слова</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Фильтр: введите слова для поиска карточек</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карточка</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation>&amp;Выбрать фото…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>&amp;Убрать фото</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Новая карточка</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Открыть карточку</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Экспортировать выбранные…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Удалить…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Новая карточка</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Сохранить карточку</translation>
    </message>
    <message>
        <source>Discord</source>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>Battle.net</source>
        <translation>Battle.net</translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation>Xbox</translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation>PlayStation</translation>
    </message>
    <message>
        <source>Twitch</source>
        <translation>Twitch</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>Не удаётся показать фото.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23 или --04-23 без года</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Карточек пока нет: они будут храниться в папке %1.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Показано %1 из %Ln карточки в папке %2.</numerusform>
            <numerusform>Показано %1 из %Ln карточек в папке %2.</numerusform>
            <numerusform>Показано %1 из %Ln карточек в папке %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>%Ln из них прочитать не удаётся.</numerusform>
            <numerusform>%Ln из них прочитать не удаётся.</numerusform>
            <numerusform>%Ln из них прочитать не удаётся.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>Окно карточки закрыто, поэтому открывать карточки нельзя.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Чтение папки…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Удаление карточек</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>Переместить в корзину %Ln карточку: %1?</numerusform>
            <numerusform>Переместить в корзину %Ln карточки: %1?</numerusform>
            <numerusform>Переместить в корзину %Ln карточек: %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>будет показана другая карточка</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>Не удаётся прочитать карточку %1: %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Нет фото</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Выбор фото</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Изображения (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>Фото %1 нельзя использовать: его не удаётся показать.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>Карточка %1 удалена из папки.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>Нажмите «Check For Update», чтобы проверить, есть ли новая версия App!
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>Имя пользователя в этой карточке («%1») не совпадает с именем её файла.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
</TS>

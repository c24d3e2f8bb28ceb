<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>Pominięto %Ln kartę, której nie można odczytać.</numerusform>
            <numerusform>Pominięto %Ln karty, których nie można odczytać.</numerusform>
            <numerusform>Pominięto %Ln kart, których nie można odczytać.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Eksportuj karty</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>Brak kart do wyeksportowania.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV dla arkuszy kalkulacyjnych (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Eksportowanie karty %1 z %2…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>Eksport przerwano: nic nie zapisano w pliku %1.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Znaki sterujące, których format vCard nie obsługuje, pominięto w %Ln karcie: %1.</numerusform>
            <numerusform>Znaki sterujące, których format vCard nie obsługuje, pominięto w %Ln kartach: %1.</numerusform>
            <numerusform>Znaki sterujące, których format vCard nie obsługuje, pominięto w %Ln kartach: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Wyeksportowano %Ln kartę do pliku %1.</numerusform>
            <numerusform>Wyeksportowano %Ln karty do pliku %1.</numerusform>
            <numerusform>Wyeksportowano %Ln kart do pliku %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importuj karty</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Karty i pliki vCard (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Importowanie karty %1 z %2…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Odczytywanie plików…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Zatrzymywanie po bieżącej karcie…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Karta użytkownika „%1” jest już zapisana. Zastąpić ją zaimportowaną?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Trwa import lub eksport kart. Spróbuj ponownie, gdy się zakończy.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Najpierw wczytywany jest folder profili, aby eksport nie pominął żadnej karty…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>Brak folderu na profile: nie można zapisywać w folderze programu i nie znaleziono własnego folderu danych użytkownika.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>Folder profili %1 nie istnieje.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Nie można odczytać profilu %1: %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Nie można zapisać profilu %1: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>nie jest to zwykły plik.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>jest to dowiązanie, którego nie można rozwiązać.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>Profil %1 jest dowiązaniem prowadzącym poza folder profili lub do nieistniejącego pliku; pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Karta użytkownika „%1” jest już zapisana: %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>W folderze %2 nie ma profilu o nazwie dokładnie „%1”, a %n profil różni się od niej tylko wielkością liter: %3. Wpisz nazwę tak, jak została w nim zapisana.</numerusform>
            <numerusform>W folderze %2 nie ma profilu o nazwie dokładnie „%1”, a %n profile różnią się od niej tylko wielkością liter: %3. Wpisz nazwę tak, jak zapisano ją w jednym z nich.</numerusform>
            <numerusform>W folderze %2 nie ma profilu o nazwie dokładnie „%1”, a %n profili różni się od niej tylko wielkością liter: %3. Wpisz nazwę tak, jak zapisano ją w jednym z nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>Brak profilu dla tej nazwy użytkownika: %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Profil %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>Nie można użyć zdjęcia %1: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>przekracza 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>nie jest to obraz JPEG, PNG ani GIF.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Nie można odczytać rang klanu z pliku %1: %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Nie można zapisać rang klanu w pliku %1: %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>jest to dowiązanie prowadzące poza folder profili lub do nieistniejącego pliku.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>element %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>zawiera znak sterujący (U+%1), którego książki adresowe nie mogą przechowywać</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>ma więcej niż %1 znaków</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>zawiera znak NUL</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>zawiera niepełny znak</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>nie mieści się w polu (maks. %1 znaków)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>zawiera znak końca wiersza</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>zawiera cudzysłów, po którym następuje przecinek, koniec wiersza lub tekst</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>po ponownym wczytaniu rozpadłaby się na kilka wartości</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Nie można odczytać profilu %1: %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>Nie można zapisać wartości „%2” (%1) tak, aby po wczytaniu była taka, jak ją wpisano: %3. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>Nie można zapisać wartości „%2” (%1): %3. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>to nie jest data; wpisz ją jako 1999-04-23 lub --04-23 (bez roku)</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>Karta zawiera poza polami ponad %1 wierszy. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>Nie można zapisać etykiety „%1”: nie może ona być etykietą elementu. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>Karta zajęłaby ponad %1 MiB. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>Profil %1 nie jest plikiem tekstowym.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>W profilu %1 wartość (%2) nie mieści się w polu (maks. %3 znaków); nic nie wczytano.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>Profil %1 kończy się po %2 z %3 elementów.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>Profil %1 zawiera po karcie więcej danych, niż może pomieścić karta; nic nie wczytano.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>nie można połączyć się z ekranem (DISPLAY ma wartość „%1”, WAYLAND_DISPLAY ma wartość „%2”)</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>brak wtyczki systemu okien „%1” (QT_QPA_PLATFORM ma wartość „%2”)</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>nie można połączyć się z ekranem (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>nie można otworzyć okna: %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>nie ustawiono serwera książki adresowej dla folderu %1: wybierz go w programie (Lista członków, Serwer książki adresowej…).</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>w bazie kluczy nie ma hasła użytkownika %1 na serwerze %2: wykonaj raz synchronizację w programie (Lista członków, Synchronizuj teraz), aby je tam zapisać.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Zsynchronizowano folder %1 z książką adresową %2: %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>synchronizacja nie powiodła się: %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Wyświetla te opcje i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Wyświetla wersję programu i kończy działanie.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>folder</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Jednorazowo synchronizuje karty z ich serwerem książki adresowej bez otwierania okna, wypisuje, co się zmieniło, i kończy działanie z kodem 0, gdy wszystko się powiodło, a w przeciwnym razie z kodem 1.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Przechowuje karty profili członków klanu graczy online.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>pliki</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>Pliki vCard, CSV lub pliki kart, z których mają zostać zaimportowane karty.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[pliki…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Spróbuj „guildkeep --help”.</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Przechowuje karty w folderze &lt;folder&gt;. Obecny folder: %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>brak</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>wiersz tej karty przekracza 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>Wybierz nazwę pliku z rozszerzeniem .vcf (vCard) lub .csv (arkusz kalkulacyjny), a nie %1.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>Nie można zapisać pliku %1: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>Nic nie zaimportowano z pliku %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>Pliku %1 nie można odczytać dalej niż do karty %2: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>nie jest to zwykły plik.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>przekracza %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>jest za duży jak na plik kart.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>jest to tekst UTF-16 z uszkodzonymi znakami.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>jest to tabela bez kolumny Username, a nie karty.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>nie zawiera żadnej karty.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation>karta %1</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation>%1 z pliku %2: %3</translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation>nie ma nazwy użytkownika ani imienia i nazwiska czy adresu e-mail, z których można by ją utworzyć.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (na podstawie: %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>zawiera ponad %1 kart.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln pliku</numerusform>
            <numerusform>%Ln plików</numerusform>
            <numerusform>%Ln plików</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>Import przerwano przed odczytaniem jakiejkolwiek karty.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>Import przerwano po %1 z %Ln karty.</numerusform>
            <numerusform>Import przerwano po %1 z %Ln kart.</numerusform>
            <numerusform>Import przerwano po %1 z %Ln kart.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>Nie zaimportowano żadnej karty z %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>Zaimportowano %Ln kartę z %1.</numerusform>
            <numerusform>Zaimportowano %Ln karty z %1.</numerusform>
            <numerusform>Zaimportowano %Ln kart z %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Dodane: brak.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Dodane (%1): %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Zastąpione: brak.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Zastąpione (%1): %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Pominięte: brak.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Pominięte (%1): %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Nazwy użytkownika utworzone dla kontaktów bez nazwy (%1): %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- i jeszcze %1</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Odrzucone: brak.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Odrzucone (%1):</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>Pominięte w przyjętych kartach (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>Nie można odczytać jeszcze %Ln pliku.</numerusform>
            <numerusform>Nie można odczytać jeszcze %Ln plików.</numerusform>
            <numerusform>Nie można odczytać jeszcze %Ln plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Importuj karty</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation>Błąd %1: %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>Nie można odczytać odpowiedzi serwera: %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>nie jest to odpowiedź typu multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>wymienia ponad %1 zasobów</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>deklaruje typ dokumentu</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>jedna z odpowiedzi nie wskazuje zasobu</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>jedna z kart przekracza %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>przekracza %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nie jest to folder</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>brak uprawnień do zapisu w nim</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>wskazanego w %1</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 wskazanego w %2</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>nie jest to pełna ścieżka zaczynająca się od „/”</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>Nie znaleziono dla nich innego folderu.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>Zamiast tego karty są przechowywane w folderze %1.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>Nie można użyć folderu profili %1: %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>Nie ma gdzie przechowywać kart: w folderze programu nie ma folderu Profiles z uprawnieniami do zapisu i nie znaleziono folderu domowego użytkownika. Uruchom program z opcją --profiles i podaj folder.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>Środowisko pulpitu nie mogło otworzyć folderu profili. Karty są przechowywane w folderze %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Wybierz folder…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Użyj domyślnego</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>Karty są przechowywane w folderze %1.

Wybierz dla nich inny folder, na przykład taki, który narzędzie do synchronizacji plików udostępnia klanowi, lub wróć do folderu domyślnego.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>Karty są przechowywane w folderze %1.

Wybierz dla nich inny folder, na przykład taki, który narzędzie do synchronizacji plików udostępnia klanowi.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Folder profili</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Użyj innego folderu profili</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>Nie można użyć folderu profili %1: %2. Karty są nadal przechowywane w folderze %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Karty są teraz przechowywane w folderze %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Karta użytkownika „%1” została zmieniona przez inny program, odkąd otwarto ją tutaj: %2. Zastąpić ją tą wersją?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Karta użytkownika „%1”, która nie została tu otwarta, jest już zapisana w pliku %2. Zastąpić ją tą wersją?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>Karta ma niezapisane zmiany. Zapisać je, zanim %1?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>Karta użytkownika „%1” ma niezapisane zmiany. Zapisać je, zanim %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Rangi klanu zostały zmienione przez inny program, odkąd to okno je odczytało. Zastąpić je tymi?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Karta użytkownika „%1” została usunięta z folderu profili, odkąd otwarto ją tutaj: %2. Zapisać ją ponownie?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>wskazuje kilka folderów (%1), a potrzebny jest jeden</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> i jeszcze %1</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Jeszcze nie synchronizowano.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Nie zsynchronizowano: wymagane jest hasło do serwera %1 (Lista członków, Synchronizuj teraz).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Serwer książki adresowej</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Hasło użytkownika %1 na serwerze %2:</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Nie zsynchronizowano: nie podano hasła.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Synchronizowanie z książką adresową %1…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>Synchronizacja o %1 nie powiodła się: %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>Serwer odrzucił hasło. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Zsynchronizowano z książką adresową %1 o %2: %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>W tym systemie nie ma kosza dla kart w folderze %1, a karty nigdy nie są usuwane trwale: nic nie usunięto.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Nic nie usunięto.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Usunięto wcześniej: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>Nie można przenieść pliku %1 do kosza w folderze %2 (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>Plik %1 nie zawiera numeru wersji, takiego jak 2.1, lecz „%2”.</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>Wymagana jest nazwa użytkownika: od niej pochodzi nazwa pliku profilu. Wpisz ją w polu „Username”.</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>Nazwa użytkownika „%1” nie może być nazwą pliku profilu: %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>zawiera uszkodzony znak.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>zawiera „/”, „\”, znak sterujący lub niewidoczny znak formatujący.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>zajmuje %1 B, a nazwa profilu może zajmować najwyżej %2 B.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>właściwość %1 w wierszu %2 nie jest tekstem UTF-8, czego wymaga karta w wersji 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>właściwość %1 w wierszu %2 używa nieznanego temu programowi zestawu znaków „%3”</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>wiersz %1 przekracza %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>brak END:VCARD przed kartą zaczynającą się w wierszu %1</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>ma ponad 10 000 wierszy</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>brak END:VCARD przed końcem pliku</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln wiersz, który nie jest wierszem vCard (wiersz %1)</numerusform>
            <numerusform>%Ln wiersze, które nie są wierszami vCard (pierwszy z nich to wiersz %1)</numerusform>
            <numerusform>%Ln wierszy, które nie są wierszami vCard (pierwszy z nich to wiersz %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>brak właściwości VERSION</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>wiersz %1 podaje wersję %2; odczytywane są tylko wersje 2.1, 3.0 i 4.0</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>wiersz %1 nie jest tekstem UTF-8, czego wymaga karta w wersji 4.0</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>właściwość %1 z wiersza %2, dłuższa niż 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>właściwość %1 z wiersza %2, której danych nie da się odkodować</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>zawartość po 1000. wierszu</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>zawarte w niej znaki sterujące, których karty nie przechowują</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>zdjęcie większe niż 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>zdjęcie, które nie jest obrazem JPEG, PNG ani GIF</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>imię i nazwisko</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>adres e-mail</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>pole %1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>jest to tekst UTF-16 z uszkodzonymi znakami</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>Serwer pod adresem %1 przesłał ponad %2 B.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>Serwer pod adresem %1 przesłał zakodowaną odpowiedź, której nie można zdekodować.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>Serwer pod adresem %1 nie zakończył przesyłania w ciągu %2 s.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>Serwer pod adresem %1 przesłał odpowiedź w kodowaniu „%2”, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>Serwer pod adresem %1 zwrócił status HTTP %2.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>Serwer pod adresem %1 nie odpowiedział w ciągu %2 s.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>Serwer pod adresem %1 zwrócił przekierowanie bez wskazania celu (status HTTP %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>który nie jest bezpieczny</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>który nie jest adresem internetowym</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>Serwer pod adresem %1 przekierował na adres %2, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>Serwer pod adresem %1 przekierował ponad %2 razy.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Nie można bezpiecznie pobrać %1: %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>Nie można pobrać %1: %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>odpowiedź pośrednią (status HTTP %1), po której nie można czytać dalej</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>status HTTP %1 zamiast pliku</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>Serwer pod adresem %1 zwrócił %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>Serwer zwrócił kod %1 dla adresu %2.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>Adres %1 nie jest bezpieczny: hasło jest wysyłane tylko przez https lub do tego komputera.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Serwer %1 nie odpowiedział w wyznaczonym czasie.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>Odpowiedź serwera przekracza %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>Nie można połączyć się z serwerem %1: %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>Serwer przekazał żądanie do innego serwera: %1.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>Serwer przekazywał żądanie zbyt wiele razy.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>Serwer nie podaje, gdzie znajdują się książki adresowe użytkownika.</translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>wysłano %n kartę</numerusform>
            <numerusform>wysłano %n karty</numerusform>
            <numerusform>wysłano %n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>odebrano %n kartę</numerusform>
            <numerusform>odebrano %n karty</numerusform>
            <numerusform>odebrano %n kart</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>usunięto %n na serwerze</numerusform>
            <numerusform>usunięto %n na serwerze</numerusform>
            <numerusform>usunięto %n na serwerze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>przeniesiono %n do kosza</numerusform>
            <numerusform>przeniesiono %n do kosza</numerusform>
            <numerusform>przeniesiono %n do kosza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n zmieniona po obu stronach (kopia zachowana obok)</numerusform>
            <numerusform>%n zmienione po obu stronach (kopie zachowane obok)</numerusform>
            <numerusform>%n zmienionych po obu stronach (kopie zachowane obok)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>nie zsynchronizowano %n karty</numerusform>
            <numerusform>nie zsynchronizowano %n kart</numerusform>
            <numerusform>nie zsynchronizowano %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1: serwer zwrócił kod %2.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1: tej karty nie ma już na serwerze.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Ikona programu Guildkeep</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Serwer książki adresowej</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Ten folder profili można synchronizować z książką adresową na serwerze CardDAV klanu, takim jak Nextcloud czy Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>&amp;Książki adresowe:</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Książki adresowe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>&amp;Nowa książka adresowa…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Wpisz adres serwera książki adresowej klanu.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>Adres musi zaczynać się od https:// : przez zwykłe http hasło jest wysyłane tylko do tego komputera.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>Serwer nie ma jeszcze książki adresowej dla tego użytkownika: utwórz ją przyciskiem „Nowa książka adresowa”.</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Nowa książka adresowa</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Nazwa nowej książki adresowej:</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Tworzenie książki adresowej…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Połącz się, a następnie wybierz książkę adresową, w której mają być przechowywane karty.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Najpierw połącz się, aby sprawdzić adres i hasło.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Rangi klanu</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>Rangi klanu, od najwyższej. Lista członków sortuje kolumnę „Clan Rank” w tej kolejności; rangi spoza listy trafiają na koniec.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Nowa ranga</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Rangi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przenieś &amp;wyżej</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Przenieś &amp;niżej</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Zapisuje profil w folderze profili</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Zamyka program bez zapisywania</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Lista członków</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Lista członków</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Pokaż listę członków</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Rangi klanu…</translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation>Eksportuj karty…</translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation>Importuj karty…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Otwórz folder profili</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Użyj innego folderu profili…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Serwer książki adresowej…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Zapisane nazwy użytkowników</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>zostanie otwarta inna karta</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Lista członków</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Pokazuje karty zawierające wszystkie wpisane słowa</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Filtr: wpisz słowa, aby znaleźć karty</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karty</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation>&amp;Wybierz zdjęcie…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>&amp;Usuń zdjęcie</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Nowa karta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Otwórz kartę</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Eksportuj zaznaczone…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Usuń…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Nowa karta</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Zapisz kartę</translation>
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
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Urodziny</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>Nie można wyświetlić zdjęcia.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23 lub --04-23 (bez roku)</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Nie ma jeszcze kart: będą przechowywane w folderze %1.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Wyświetlono %1 z %Ln karty w folderze %2.</numerusform>
            <numerusform>Wyświetlono %1 z %Ln kart w folderze %2.</numerusform>
            <numerusform>Wyświetlono %1 z %Ln kart w folderze %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>Nie można odczytać %Ln z nich.</numerusform>
            <numerusform>Nie można odczytać %Ln z nich.</numerusform>
            <numerusform>Nie można odczytać %Ln z nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>Okno karty jest zamknięte, więc nie można otwierać kart.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Odczytywanie folderu…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Usuń karty</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>Przenieść %Ln kartę (%1) do kosza?</numerusform>
            <numerusform>Przenieść %Ln karty (%1) do kosza?</numerusform>
            <numerusform>Przenieść %Ln kart (%1) do kosza?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>zostanie wyświetlona inna karta</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>Nie można odczytać karty %1: %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Brak zdjęcia</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Obrazy (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>Nie można użyć zdjęcia %1: nie da się go wyświetlić.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>Karta %1 została usunięta z folderu.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>Kliknij „Check For Update”, aby sprawdzić, czy jest dostępna najnowsza wersja App!
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>Nazwa użytkownika w tej karcie („%1”) nie odpowiada nazwie jej pliku.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
</context>
</TS>

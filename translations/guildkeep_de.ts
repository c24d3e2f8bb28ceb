<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>%Ln Karte, die nicht gelesen werden konnte, wurde ausgelassen.</numerusform>
            <numerusform>%Ln Karten, die nicht gelesen werden konnten, wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation>Karten exportieren</translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation>Es gibt keine Karte zum Exportieren.</translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>vCard (*.vcf)</translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation>CSV für Tabellenkalkulationen (*.csv)</translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation>Karte %1 von %2 wird exportiert…</translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation>Der Export wurde abgebrochen: In %1 wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Steuerzeichen, die vCard nicht aufnehmen kann, wurden in %Ln Karte weggelassen: %1.</numerusform>
            <numerusform>Steuerzeichen, die vCard nicht aufnehmen kann, wurden in %Ln Karten weggelassen: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%Ln Karte nach %1 exportiert.</numerusform>
            <numerusform>%Ln Karten nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation>Karten und vCards (*.txt *.vcf *.vcard)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation>Karte %1 von %2 wird importiert…</translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation>Dateien werden gelesen…</translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation>Abbruch nach der aktuellen Karte…</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation>Für „%1“ ist bereits eine Karte gespeichert. Durch die importierte ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation>Ein Import oder Export von Karten läuft gerade. Versuchen Sie es erneut, wenn er beendet ist.</translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation>Der Profilordner wird zuerst gelesen, damit beim Export keine Karte fehlt…</translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation>Es gibt keinen Ordner für die Profile: Der Programmordner ist nicht beschreibbar, und es wurde kein eigener Datenordner gefunden.</translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation>Der Profilordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Das Profil %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Das Profil %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation>Es handelt sich um einen Link, dem nicht gefolgt werden kann.</translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation>Das Profil %1 ist ein Link, der aus dem Profilordner hinausführt oder auf gar keine Datei zeigt; es wurde nicht angetastet.</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Für „%1“ ist bereits eine Karte gespeichert: %2.</translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>In %2 gibt es kein Profil, das genau „%1“ heißt, aber %n Profil unterscheidet sich davon nur in der Groß-/Kleinschreibung: %3. Geben Sie den Namen so ein, wie er dort geschrieben ist.</numerusform>
            <numerusform>In %2 gibt es kein Profil, das genau „%1“ heißt, aber %n Profile unterscheiden sich davon nur in der Groß-/Kleinschreibung: %3. Geben Sie den Namen so ein, wie er bei einem davon geschrieben ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation>Für diesen Benutzernamen gibt es kein Profil: %1</translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation>Das Profil %1 ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation>Das Foto %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation>Es ist größer als 1 MiB.</translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation>Es ist kein JPEG-, PNG- oder GIF-Bild.</translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Die Ränge des Clans konnten nicht aus %1 gelesen werden: %2</translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Die Ränge des Clans konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation>Es handelt sich um einen Link, der aus dem Profilordner hinausführt oder auf gar keine Datei zeigt.</translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation>er enthält ein Steuerzeichen (U+%1), das Adressbücher nicht speichern können</translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation>er ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation>er enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation>er enthält ein halbes Zeichen</translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation>er ist länger, als ein Feld fasst (%1 Zeichen)</translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation>er enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation>er enthält ein doppeltes Anführungszeichen, auf das ein Komma, ein Zeilenende oder weiterer Text folgt</translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation>er würde nicht als ein einziger Wert zurückgelesen</translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation>Das Profil %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation>Der Wert „%2“ für %1 kann nicht so gespeichert werden, dass er wieder so geladen wird, wie er eingegeben wurde: %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation>Der Wert „%2“ für %1 kann nicht gespeichert werden: %3. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation>er ist kein Datum; schreiben Sie ihn als 1999-04-23 oder ohne Jahr als --04-23</translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation>Die Karte enthält neben ihren Feldern mehr als %1 Zeilen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation>Die Bezeichnung „%1“ kann nicht gespeichert werden: Sie taugt nicht als Bezeichnung eines Eintrags. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation>Die Karte würde mehr als %1 MiB belegen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation>Das Profil %1 ist keine Textdatei.</translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation>Im Profil %1 ist der Wert für %2 länger, als ein Feld fasst (%3 Zeichen); es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation>Das Profil %1 endet nach %2 von %3 Einträgen.</translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation>Das Profil %1 enthält nach seiner Karte mehr, als eine Karte aufnehmen kann; es wurde nichts geladen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation>keine Anzeige erreichbar (DISPLAY ist „%1“, WAYLAND_DISPLAY ist „%2“)</translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation>es gibt kein Fenstersystem-Plugin „%1“ (QT_QPA_PLATFORM ist „%2“)</translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>keine Anzeige erreichbar (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation>kann kein Fenster öffnen: %1.</translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation>für %1 ist kein Adressbuchserver eingestellt: Wählen Sie im Programm unter Mitgliederliste, Adressbuchserver… einen aus.</translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>der Schlüsselbund enthält kein Passwort für %1 auf %2: Synchronisieren Sie einmal im Programm (Mitgliederliste, Jetzt synchronisieren), um es dort abzulegen.</translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>%1 mit %2 synchronisiert: %3.</translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation>die Synchronisierung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation>Zeigt diese Optionen an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Zeigt die Version des Programms an und beendet sich.</translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation>Synchronisiert die Karten einmal ohne Fenster mit ihrem Adressbuchserver, meldet die Änderungen und beendet sich: mit 0, wenn alles gut ging, sonst mit 1.</translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation>Verwaltet die Profilkarten der Mitglieder eines Online-Gaming-Clans.</translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation>vCard-, CSV- oder Kartendateien, deren Karten importiert werden sollen.</translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation>[Dateien…]</translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation>Versuchen Sie „guildkeep --help“.</translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation>Speichert die Karten in &lt;Ordner&gt;. Derzeit verwendet: %1.</translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation>kein Ordner</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation>Die Tabellenzeile ist länger als 4 MiB</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation>Wählen Sie statt %1 einen Dateinamen mit der Endung .vcf für vCard oder .csv für eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation>Aus %1 wurde nichts importiert: %2</translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation>%1 konnte nur bis Karte %2 gelesen werden: %3</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>Es handelt sich nicht um eine reguläre Datei.</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation>Die Datei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation>Die Datei ist zu groß für eine Kartendatei.</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation>Die Datei enthält UTF-16-Text mit fehlerhaften Zeichen.</translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation>Die Datei enthält keine Karten, sondern eine Tabelle ohne Spalte „Username“.</translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation>Die Datei enthält keine Karte.</translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation>Karte %1</translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation>%1 aus %2: %3</translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation>Die Karte hat weder einen Benutzernamen noch einen vollständigen Namen oder eine E-Mail-Adresse, aus denen sich einer bilden ließe.</translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation>%1 (aus %2)</translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation>Die Datei enthält mehr als %1 Karten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation>Der Import wurde abgebrochen, bevor eine Karte gelesen wurde.</translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>Der Import wurde nach %1 von %Ln Karte abgebrochen.</numerusform>
            <numerusform>Der Import wurde nach %1 von %Ln Karten abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>Aus %1 wurde keine Karte importiert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Karte aus %1 importiert.</numerusform>
            <numerusform>%Ln Karten aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation>Hinzugefügt: keine.</translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Hinzugefügt (%1): %2.</translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation>Ersetzt: keine.</translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Ersetzt (%1): %2.</translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation>Übersprungen: keine.</translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation>Übersprungen (%1): %2.</translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation>Erzeugte Benutzernamen für Kontakte ohne Benutzernamen (%1): %2.</translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation>- und %1 weitere</translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation>Abgelehnt: keine.</translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation>Abgelehnt (%1):</translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation>In übernommenen Karten ausgelassen (%1):</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>%Ln weitere Datei konnte nicht gelesen werden.</numerusform>
            <numerusform>%Ln weitere Dateien konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation>Karten importieren</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation>Fehler %1: %2</translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation>Die Antwort des Servers konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation>sie ist kein Multistatus</translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation>sie führt mehr als %1 Ressourcen auf</translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation>sie deklariert einen Dokumenttyp</translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation>eine Teilantwort nennt keine Ressource</translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation>eine Karte ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation>er existiert nicht</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>er ist kein Ordner</translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation>Sie haben keine Schreibrechte dafür</translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation>(angegeben in %1)</translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation>%1 (angegeben in %2)</translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation>er ist kein vollständiger Pfad, der mit „/“ beginnt</translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation>Es wurde kein anderer Ordner für sie gefunden.</translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation>Die Karten liegen stattdessen in %1.</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation>Der Profilordner %1 kann nicht verwendet werden: %2. %3</translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation>Es gibt keinen Ort für die Karten: Im Programmordner gibt es keinen beschreibbaren Ordner „Profiles“, und es wurde kein persönlicher Ordner gefunden. Starten Sie das Programm mit --profiles und einem Ordner.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation>Die Arbeitsumgebung konnte den Profilordner nicht öffnen. Die Karten liegen in %1</translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation>Ordner wählen…</translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation>Die Karten liegen in %1.

Wählen Sie einen anderen Ordner für sie, etwa einen, den ein Dateisynchronisierungsprogramm mit Ihrem Clan teilt, oder kehren Sie zum Standardordner zurück.</translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation>Die Karten liegen in %1.

Wählen Sie einen anderen Ordner für sie, etwa einen, den ein Dateisynchronisierungsprogramm mit Ihrem Clan teilt.</translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation>Profilordner</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation>Anderen Profilordner verwenden</translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation>Der Profilordner %1 kann nicht verwendet werden: %2. Die Karten liegen weiterhin in %3.</translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation>Die Karten liegen jetzt in %1.</translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Die Karte von „%1“ wurde von einem anderen Programm geändert, seit sie hier geöffnet wurde: %2. Durch diese ersetzen?</translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Für „%1“ ist bereits eine Karte gespeichert, die nicht hier geöffnet wurde: %2. Durch diese ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>Die Karte hat nicht gespeicherte Änderungen. Sollen sie gespeichert werden, bevor %1?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation>Die Karte von „%1“ hat nicht gespeicherte Änderungen. Sollen sie gespeichert werden, bevor %2?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation>Die Ränge des Clans wurden von einem anderen Programm geändert, seit dieses Fenster sie gelesen hat. Durch diese ersetzen?</translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation>Die Karte von „%1“ wurde aus dem Profilordner entfernt, seit sie hier geöffnet wurde: %2. Erneut speichern?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation>dort sind mehrere Ordner angegeben (%1), erwartet wird aber nur einer</translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation> und %1 weitere</translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation>Nicht synchronisiert: Das Passwort für %1 wird benötigt (Mitgliederliste, Jetzt synchronisieren).</translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation>Adressbuchserver</translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation>Passwort für %1 auf %2:</translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation>Nicht synchronisiert: Es wurde kein Passwort eingegeben.</translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation>Synchronisierung mit %1…</translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation>Synchronisierung um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation>Der Server hat das Passwort abgelehnt. </translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation>Um %2 mit %1 synchronisiert: %3.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation>Auf diesem System gibt es keinen Papierkorb für die Karten in %1, und Karten werden nie endgültig entfernt: Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation>Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation>Bereits gelöscht wurden: %1.</translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation>%1 konnte nicht in den Papierkorb in %2 verschoben werden (%3). %4</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation>%1 enthält keine Versionsnummer wie 2.1, sondern „%2“.</translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation>Ein Benutzername ist erforderlich: Nach ihm wird die Profildatei benannt. Geben Sie einen im Feld „Username“ ein.</translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation>Der Benutzername „%1“ kann nicht als Name einer Profildatei dienen: %2</translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation>Er enthält ein fehlerhaftes Zeichen.</translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation>Er enthält „/“, „\“, ein Steuerzeichen oder ein unsichtbares Formatierungszeichen.</translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation>Er belegt %1 Byte, der Name eines Profils darf aber höchstens %2 belegen.</translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation>Die Eigenschaft %1 in Zeile %2 ist kein UTF-8-Text, wie es eine Karte der Version 4.0 verlangt</translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation>Die Eigenschaft %1 in Zeile %2 verwendet einen Zeichensatz, den dieses Programm nicht kennt: „%3“</translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation>Zeile %1 der Karte ist länger als %2 MiB</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation>Vor der Karte, die in Zeile %1 beginnt, fehlt END:VCARD</translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation>Die Karte hat mehr als 10.000 Zeilen</translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation>Vor dem Dateiende fehlt END:VCARD</translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>%Ln Zeile, die keine vCard-Zeile ist: Zeile %1</numerusform>
            <numerusform>%Ln Zeilen, die keine vCard-Zeilen sind, die erste davon Zeile %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation>Die Karte gibt keine VERSION an</translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation>Zeile %1 der Karte nennt Version %2; gelesen werden nur 2.1, 3.0 und 4.0</translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation>Zeile %1 der Karte ist kein UTF-8-Text, wie es eine Karte der Version 4.0 verlangt</translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation>die Eigenschaft %1 in Zeile %2, länger als 1 MiB</translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation>die Eigenschaft %1 in Zeile %2, deren Daten sich nicht entschlüsseln lassen</translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation>alles nach der 1.000. Zeile</translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation>die enthaltenen Steuerzeichen, die keine Karte aufnehmen kann</translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation>das Foto, größer als 1 MiB</translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation>das Foto, kein JPEG-, PNG- oder GIF-Bild</translation>
    </message>
    <message>
        <source>its full name</source>
        <translation>ihrem vollständigen Namen</translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation>ihrer E-Mail-Adresse</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation>Das Feld „%1“ der Karte ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation>Es handelt sich um UTF-16-Text mit fehlerhaften Zeichen</translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation>%1 hat mehr als %2 Byte gesendet.</translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation>%1 hat eine kodierte Antwort gesendet, die sich nicht dekodieren lässt.</translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 hat das Senden nicht innerhalb von %2 Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation>%1 hat die Antwort in der Kodierung „%2“ gesendet, die nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation>%1 hat mit HTTP-Status %2 geantwortet.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation>%1 hat ohne Zielangabe weitergeleitet (HTTP-Status %2).</translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation>und das ist keine sichere Adresse</translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation>und das ist keine Webadresse</translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation>%1 hat auf %2 weitergeleitet, %3.</translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation>%1 hat mehr als %2-mal weitergeleitet.</translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>%1 konnte nicht sicher abgerufen werden: %2</translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation>eine Zwischenantwort (HTTP-Status %1), über die hinaus nicht gelesen werden kann</translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation>HTTP-Status %1 statt der Datei</translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation>Antwort von %1: %2.</translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation>Der Server hat auf %2 mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation>Die Adresse %1 ist nicht sicher: Das Passwort wird nur über https oder an diesen Computer gesendet.</translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation>Der Server %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation>Die Antwort des Servers ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation>Der Server %1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation>Der Server hat die Anfrage an einen anderen Server weitergeleitet: %1.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation>Der Server hat die Anfrage zu oft weitergeleitet.</translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation>Der Server gibt nicht an, wo die Adressbücher des Benutzers liegen.</translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>%n Karte gesendet</numerusform>
            <numerusform>%n Karten gesendet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>%n Karte empfangen</numerusform>
            <numerusform>%n Karten empfangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>%n auf dem Server gelöscht</numerusform>
            <numerusform>%n auf dem Server gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>%n in den Papierkorb verschoben</numerusform>
            <numerusform>%n in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>%n auf beiden Seiten geändert (Konfliktkopie daneben abgelegt)</numerusform>
            <numerusform>%n auf beiden Seiten geändert (Konfliktkopien daneben abgelegt)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>%n Karte nicht synchronisiert</numerusform>
            <numerusform>%n Karten nicht synchronisiert</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>keine Änderungen</translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation>%1: Der Server hat mit %2 geantwortet.</translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation>%1: Auf dem Server nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation>Guildkeep-Symbol</translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation>Adressbuchserver</translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation>Halten Sie diesen Profilordner synchron mit einem Adressbuch auf dem CardDAV-Server des Clans, etwa Nextcloud oder Radicale.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation>A&amp;dressbücher:</translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation>&amp;Neues Adressbuch…</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation>Geben Sie die Adresse des Adressbuchservers Ihres Clans ein.</translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation>Die Adresse muss mit https:// beginnen: Über unverschlüsseltes http wird das Passwort nur an diesen Computer gesendet.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation>Der Server hat noch kein Adressbuch für diesen Benutzer: Legen Sie eines mit „Neues Adressbuch“ an.</translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation>Neues Adressbuch</translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation>Name des neuen Adressbuchs:</translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation>Adressbuch wird angelegt…</translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation>Verbinden Sie sich und wählen Sie dann das Adressbuch für die Karten.</translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation>Verbinden Sie sich zuerst, um Adresse und Passwort zu prüfen.</translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation>Clan-Ränge</translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation>Die Ränge des Clans, der höchste zuerst. Die Mitgliederliste sortiert ihre Spalte „Clan Rank“ in dieser Reihenfolge; nicht aufgeführte Ränge folgen danach.</translation>
    </message>
    <message>
        <source>New rank</source>
        <translation>Neuer Rang</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>Ränge</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation>Speichert das Profil im Profilordner</translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation>Beendet das Programm ohne Speichern</translation>
    </message>
    <message>
        <source>Roster</source>
        <translation>Mitgliederliste</translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation>&amp;Mitgliederliste</translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation>Mitgliederliste anzeigen</translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation>Clan-Ränge…</translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation>Karten exportieren…</translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation>Karten importieren…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Profilordner öffnen</translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation>Anderen Profilordner verwenden…</translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation>Adressbuchserver…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation>Gespeicherte Benutzernamen</translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation>eine andere Karte geöffnet wird</translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation>Mitgliederliste</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation>Zeigt die Karten, die alle eingegebenen Wörter enthalten</translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation>Filter: Wörter eingeben, um Karten zu finden</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation>Foto &amp;auswählen…</translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation>Foto &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Neue Karte</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation>Karte öffnen</translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation>Auswahl exportieren…</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message>
        <source>New Card</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Karte speichern</translation>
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
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation>Das Foto kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation>1999-04-23 oder ohne Jahr --04-23</translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation>Noch keine Karten: Diese werden in %1 abgelegt.</translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>%1 von %Ln Karte aus %2 angezeigt.</numerusform>
            <numerusform>%1 von %Ln Karten aus %2 angezeigt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>%Ln davon kann nicht gelesen werden.</numerusform>
            <numerusform>%Ln davon können nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation>Das Kartenfenster ist geschlossen, daher können keine Karten geöffnet werden.</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Ordner wird gelesen…</translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation>Karten löschen</translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>%Ln Karte von %1 in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Karten von %1 in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation>eine andere Karte angezeigt wird</translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation>Die Karte %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No photo</source>
        <translation>Kein Foto</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Foto auswählen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.gif)</translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation>Das Foto %1 kann nicht verwendet werden: Es kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation>Die Karte %1 wurde aus dem Ordner entfernt.</translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation>Klicken Sie auf „Check For Update“, um nach der neuesten Version von App zu suchen!
</translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation>Der Benutzername auf dieser Karte („%1“) stimmt nicht mit dem Namen ihrer Datei überein.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
</TS>

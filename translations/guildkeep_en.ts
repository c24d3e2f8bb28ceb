<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CardExchange</name>
    <message numerus="yes">
        <source>%Ln card(s) that could not be read were left out.</source>
        <translation>
            <numerusform>%Ln card that could not be read was left out.</numerusform>
            <numerusform>%Ln cards that could not be read were left out.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no card to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard (*.vcf)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV for spreadsheets (*.csv)</source>
        <extracomment>A kind of file to export to; keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting card %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was stopped: nothing was written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Control characters, which vCard cannot carry, were left out of %Ln card(s): %1.</source>
        <extracomment>%1 lists the cards&apos; names.</extracomment>
        <translation>
            <numerusform>Control characters, which vCard cannot carry, were left out of %Ln card: %1.</numerusform>
            <numerusform>Control characters, which vCard cannot carry, were left out of %Ln cards: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %Ln card(s) to %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Exported %Ln card to %1.</numerusform>
            <numerusform>Exported %Ln cards to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards and vCards (*.txt *.vcf *.vcard)</source>
        <extracomment>Kinds of file to import; keep the patterns in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <extracomment>Keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing card %1 of %2…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping after the card in hand…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already. Replace it with the imported one?</source>
        <extracomment>%1 is the card&apos;s user name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An import or export of cards is under way. Try again once it is over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the profiles folder first, so that the export leaves no card out…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardStore</name>
    <message>
        <source>There is no folder to keep the profiles in: the program&apos;s folder cannot be written and no data folder of your own was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles folder %1 is not there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that cannot be followed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 is a link that leads out of the profiles folder or to no file at all; it was left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; is saved already: %2.</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There is no profile named exactly &quot;%1&quot; in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</source>
        <extracomment>%1 is the user name typed; %2 the profiles folder; %3 the names there.</extracomment>
        <translation>
            <numerusform>There is no profile named exactly "%1" in %2, and %n differs from it only in case: %3. Type the name as it is written.</numerusform>
            <numerusform>There is no profile named exactly "%1" in %2, and %n differ from it only in case: %3. Type the name as one of them is written.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is no profile for this user name: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 is no longer there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: %2</source>
        <extracomment>%1 is a picture file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than 1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a JPEG, PNG or GIF picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the clan&apos;s ranks from %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the clan&apos;s ranks to %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads out of the profiles folder or to no file at all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CardText</name>
    <message>
        <source>item %1</source>
        <extracomment>%1 is the item&apos;s place in the profile file: 1 for the first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a control character (U+%1), which address books cannot keep</source>
        <extracomment>%1 is the character&apos;s code, in hexadecimal.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a NUL character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds half a character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is longer than a box holds (%1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a line break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a double quote with a comma, a line end or text after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it would not read back as one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the profile %1: %2</source>
        <extracomment>%1 is a file; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved so that it loads back as it was typed: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name, or &quot;item 2&quot;; %2 its value; %3 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be saved: %3. Nothing was saved.</source>
        <extracomment>%1 is a field&apos;s label, such as Discord, or UID; %2 its value; %3 why.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a date; write it as 1999-04-23, or --04-23 without the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card keeps more than %1 lines besides its fields. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; cannot be saved: it cannot label an item. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card would take more than %1 MiB. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 is not a text file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the profile %1, the %2 is longer than a box holds (%3 characters); nothing was loaded.</source>
        <extracomment>%1 is a file; %2 a field&apos;s label, such as Clan Name, or &quot;item 2&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 ends after %2 of its %3 items.</source>
        <extracomment>%1 is a file; %2 how many items it holds; %3 how many a profile has.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile %1 holds more after its card than a card keeps; nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>no display could be reached (DISPLAY is &quot;%1&quot;, WAYLAND_DISPLAY is &quot;%2&quot;)</source>
        <extracomment>%1 and %2 are the values of those environment variables.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no window system plugin &quot;%1&quot; (QT_QPA_PLATFORM is &quot;%2&quot;)</source>
        <extracomment>%1 is the plugin&apos;s name, %2 the value of that environment variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display could be reached (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open a window: %1.</source>
        <extracomment>%1 says why, such as &quot;no display could be reached&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no address book server is set for %1: choose one with Roster, Address Book Server… in the program.</source>
        <extracomment>%1 is the profiles folder; Roster, Address Book Server… is the menu and its item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keyring holds no password for %1 at %2: sync once in the program (Roster, Sync Now) to keep it there.</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced %1 with %2: %3.</source>
        <extracomment>%1 is the profiles folder, %2 the address book&apos;s name, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sync failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows these options and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <extracomment>The value of the --profiles option, as the help shows it: --profiles &lt;folder&gt;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncs the cards with their address book server once, without a window, says what changed, and exits: 0 when all went well, else 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the profile cards of an online gaming clan&apos;s members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>files</source>
        <extracomment>The name of the files the command line takes, as the help lists it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard, CSV or card files whose cards to import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[files…]</source>
        <extracomment>How the files are written in the help&apos;s usage line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;guildkeep --help&quot;.</source>
        <extracomment>Keep &quot;guildkeep --help&quot; as it is: it is the command to type.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the cards in &lt;folder&gt;. They are kept in %1.</source>
        <extracomment>&lt;folder&gt; is the option&apos;s value, named as in &quot;--profiles &lt;folder&gt;&quot;; %1 is the folder in use.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>its row is longer than 4 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Choose a file name ending in .vcf for vCard or .csv for a spreadsheet, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file; %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>Nothing was imported from %1: %2</source>
        <extracomment>%1 is a file; %2 why it was refused.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read past its card %2: %3</source>
        <extracomment>%1 is a file; %2 how many of its cards were read; %3 why it was read no further.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large for a card file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a table without a Username column, not cards.</source>
        <extracomment>Username is the column&apos;s label as the file has it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no card.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>card %1</source>
        <extracomment>%1 is the card&apos;s place in its file: 1 for the first.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2: %3</source>
        <extracomment>%1 is a card; %2 the file it is in; %3 why it was not taken.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no user name, nor a full name or e-mail address to make one from.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (from %2)</source>
        <extracomment>%1 is a card; %2 what its user name was made from (&quot;its full name&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds more than %1 cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
    <message>
        <source>The import was stopped before any card was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The import was stopped after %1 of %Ln card(s).</source>
        <extracomment>%1 is how many cards were done.</extracomment>
        <translation>
            <numerusform>The import was stopped after %1 of %Ln card.</numerusform>
            <numerusform>The import was stopped after %1 of %Ln cards.</numerusform>
        </translation>
    </message>
    <message>
        <source>No card was imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln card(s) imported from %1.</source>
        <extracomment>%1 is how many files, as &quot;3 files&quot;.</extracomment>
        <translation>
            <numerusform>%Ln card imported from %1.</numerusform>
            <numerusform>%Ln cards imported from %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Added: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped %1: %2.</source>
        <extracomment>%1 is how many; %2 their names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User names made for contacts without one %1: %2.</source>
        <extracomment>%1 is how many; %2 the user names, each with what it was made from.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused: none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused %1:</source>
        <extracomment>%1 is how many cards were refused; a list of them follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out of cards taken %1:</source>
        <extracomment>%1 is how many things were left out; a list of them follows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln more file(s) could not be read.</source>
        <translation>
            <numerusform>One more file could not be read.</numerusform>
            <numerusform>%Ln more files could not be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>Import Cards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Error %1: %2</source>
        <extracomment>%1 is the failure&apos;s number, %2 says what failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Multistatus</name>
    <message>
        <source>The server&apos;s reply could not be read: %1.</source>
        <extracomment>%1 says why, such as &quot;it is not a multistatus&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a multistatus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lists more than %1 resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it declares a document type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a response names no resource</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a card is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfilesFolder</name>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you cannot write to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>named in %1</source>
        <extracomment>%1 is the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 named in %2</source>
        <extracomment>%1 is a folder; %2 the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a whole path, beginning with &quot;/&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other folder could be found for them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards are kept in %1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. %3</source>
        <extracomment>%1 is a folder; %2 why not; %3 a sentence on where cards are kept instead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nowhere to keep cards: the program&apos;s folder has no Profiles folder you can write to, and no home folder of your own was found. Start the program with --profiles and a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>The desktop could not open the profiles folder. The cards are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan, or go back to the default folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards are kept in %1.

Choose another folder for them, such as one a file-sync tool shares with your clan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Another Profiles Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles folder %1 cannot be used: %2. Cards are still kept in %3.</source>
        <extracomment>%1 is the folder chosen, %2 why it cannot be used, %3 the folder in use.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards are now kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveAsking</name>
    <message>
        <source>The card of &quot;%1&quot; was changed by another program since it was opened here: %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A card for &quot;%1&quot; that was not opened here is saved already, in %2. Replace it with this one?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card has changes that are not saved. Save them before %1?</source>
        <extracomment>%1 is what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; has changes that are not saved. Save them before %2?</source>
        <extracomment>%1 is a user name; %2 what comes next, such as &quot;another card is opened&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clan&apos;s ranks were changed by another program since this window read them. Replace them with these?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card of &quot;%1&quot; was removed from the profiles folder since it was opened here: %2. Save it again?</source>
        <extracomment>%1 is a user name; %2 the card&apos;s file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it names several folders, %1, where one is needed</source>
        <extracomment>Why the settings&apos; profiles folder is no folder; %1 lists the folders.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShownText</name>
    <message>
        <source> and %1 more</source>
        <extracomment>Ends a list of names cut short: &quot;Ann, Bob and 40 more&quot;; the space starts it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncController</name>
    <message>
        <source>Not synced yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: the password for %1 is needed (Roster, Sync Now).</source>
        <extracomment>%1 is the server&apos;s host name; Roster, Sync Now is the menu and its item.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1 at %2:</source>
        <extracomment>%1 is the user name, %2 the server&apos;s host name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: no password was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syncing with %1…</source>
        <extracomment>%1 is the address book&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync failed at %1: %2</source>
        <extracomment>%1 is the time of day, %2 why the sync failed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the password. </source>
        <extracomment>Said before asking for the password again; the space ends it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced with %1 at %2: %3.</source>
        <extracomment>%1 is the address book&apos;s name, %2 the time of day, %3 what the sync did, such as &quot;2 cards sent, 1 card received&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>There is no trash on this system for the cards in %1, and cards are never removed for good: nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These were: %1.</source>
        <extracomment>%1 lists the files deleted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to the trash in %2 (%3). %4</source>
        <extracomment>%1 is a file; %2 the trash folder; %3 the system&apos;s reason; %4 a sentence on what was deleted before it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>%1 does not hold a version number such as 2.1, but &quot;%2&quot;.</source>
        <extracomment>%1 is the address of the version file, %2 what it holds instead.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserName</name>
    <message>
        <source>A user name is needed: it names the profile&apos;s file. Type one in the Username box.</source>
        <extracomment>Username is the box&apos;s label in the main window, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user name &quot;%1&quot; cannot name a profile file: %2</source>
        <extracomment>%1 is the user name; %2 why not.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a broken character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds &quot;/&quot;, &quot;\&quot;, a control character or an invisible formatting character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it takes %1 bytes, and a profile&apos;s name may take at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VCard</name>
    <message>
        <source>its %1 on line %2 is not UTF-8 text, as a version 4.0 card must be</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 on line %2 is in a character set this program does not know, &quot;%3&quot;</source>
        <extracomment>%1 is the name of a vCard property, such as TEL; %2 a line number; %3 the character set&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 is longer than %2 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no END:VCARD before the card that begins on line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has more than 10,000 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no END:VCARD before the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln line(s) that are no vCard lines, the first its line %1</source>
        <extracomment>%1 is the number of the first such line.</extracomment>
        <translation>
            <numerusform>its line %1, which is no vCard line</numerusform>
            <numerusform>%Ln lines that are no vCard lines, the first its line %1</numerusform>
        </translation>
    </message>
    <message>
        <source>it gives no VERSION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 gives version %2; only 2.1, 3.0 and 4.0 are read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its line %1 is not UTF-8 text, as a version 4.0 card must be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 on line %2, longer than 1 MiB</source>
        <extracomment>%1 is the name of a vCard property, such as NOTE; %2 a line number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 on line %2, whose data cannot be decoded</source>
        <extracomment>%1 is the name of a vCard property, such as KEY; %2 a line number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what it holds after its 1,000th line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the control characters it held, which no card holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its photo, larger than 1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its photo, not a JPEG, PNG or GIF picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <extracomment>%1 is a field&apos;s label, such as Clan Name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is UTF-16 text with broken characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WebFetch</name>
    <message>
        <source>%1 sent more than %2 bytes.</source>
        <extracomment>%1 is the address fetched, %2 a number of bytes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent a coded reply that cannot be decoded.</source>
        <extracomment>%1 is the address fetched.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not finish sending within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sent its reply coded as &quot;%2&quot;, which cannot be read.</source>
        <extracomment>%1 is the address fetched, %2 the coding the server named, such as &quot;br&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered with HTTP status %2.</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;404 Not Found&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <extracomment>%1 is the address fetched, %2 a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redirected without saying where (HTTP status %2).</source>
        <extracomment>%1 is the address fetched, %2 the status, such as &quot;302 Found&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is not a secure address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>which is not a web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redirected to %2, %3.</source>
        <extracomment>%1 is the address fetched, %2 where it redirected to, %3 why that was refused, such as &quot;which is not a secure address&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 redirected more than %2 times.</source>
        <extracomment>%1 is the address fetched, %2 the most redirects followed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch %1 securely: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not fetch %1: %2</source>
        <extracomment>%1 is the address fetched, %2 why, as the network library puts it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an interim reply (HTTP status %1) that cannot be read past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP status %1, which is not the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered with %2.</source>
        <extracomment>%1 is the address fetched, %2 what it answered, such as &quot;HTTP status 304 Not Modified, which is not the file&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>carddav::DavClient</name>
    <message>
        <source>The server answered %1 for %2.</source>
        <extracomment>%1 is an HTTP status code, %2 the address asked for.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address %1 is not secure: the password goes only over https, or to this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s reply is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server at %1 could not be reached: %2.</source>
        <extracomment>%2 says why, as the network library puts it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent the request on to %1, another server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server sent the request on too many times.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server does not say where the user&apos;s address books are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>carddav::FolderSync</name>
    <message numerus="yes">
        <source>%n card(s) sent</source>
        <translation>
            <numerusform>1 card sent</numerusform>
            <numerusform>%n cards sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) received</source>
        <translation>
            <numerusform>1 card received</numerusform>
            <numerusform>%n cards received</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n deleted on the server</source>
        <translation>
            <numerusform>1 deleted on the server</numerusform>
            <numerusform>%n deleted on the server</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the trash</source>
        <translation>
            <numerusform>1 moved to the trash</numerusform>
            <numerusform>%n moved to the trash</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed on both sides (copies kept beside them)</source>
        <extracomment>Cards changed both here and on the server: the server&apos;s version is kept, and this computer&apos;s as a copy beside it.</extracomment>
        <translation>
            <numerusform>1 changed on both sides (a copy kept beside it)</numerusform>
            <numerusform>%n changed on both sides (copies kept beside them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n card(s) not synced</source>
        <translation>
            <numerusform>1 card not synced</numerusform>
            <numerusform>%n cards not synced</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the server answered %2.</source>
        <extracomment>%1 is the card&apos;s file name, %2 an HTTP status code.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the server no longer has it.</source>
        <extracomment>%1 is the card&apos;s address on the server.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Guildkeep icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAddressBookServer</name>
    <message>
        <source>Address Book Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this profiles folder in step with an address book on the clan&apos;s CardDAV server, such as Nextcloud or Radicale.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address &amp;Books:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Address Book…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the address of the clan&apos;s address book server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address must begin with https:// : the password goes over plain http only to this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server has no address book for this user yet: make one with New Address Book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the new address book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the address book…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect, then choose the address book to keep the cards in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect first, to check the address and the password.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmClanRanks</name>
    <message>
        <source>Clan Ranks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clan&apos;s ranks, highest first. The roster sorts its Clan Rank column in this order; ranks not listed come after.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Saves the profile in the Profiles folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends the program without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clan Ranks…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cards…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cards…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Another Profiles Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address Book Server…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved user names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another card is opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmRoster</name>
    <message>
        <source>Roster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the cards that hold every word typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter: type words to find cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;hoose Photo…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selected…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle.net</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PlayStation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1999-04-23, or --04-23 without the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cards yet: they will be kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Showing %1 of %Ln card(s) from %2.</source>
        <extracomment>%1 is the number of cards shown, %2 the folder</extracomment>
        <translation>
            <numerusform>Showing %1 of %Ln card from %2.</numerusform>
            <numerusform>Showing %1 of %Ln cards from %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln of them cannot be read.</source>
        <translation>
            <numerusform>One of them cannot be read.</numerusform>
            <numerusform>%Ln of them cannot be read.</numerusform>
        </translation>
    </message>
    <message>
        <source>The card window is closed, so cards cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move the %Ln card(s) of %1 to the trash?</source>
        <extracomment>%1 lists the cards&apos; user names</extracomment>
        <translation>
            <numerusform>Move the card of %1 to the trash?</numerusform>
            <numerusform>Move the %Ln cards of %1 to the trash?</numerusform>
        </translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another card is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo %1 cannot be used: it cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The card %1 was removed from the folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmUpdate</name>
    <message>
        <source>Click &apos;Check For Update&apos; to check for the newest version of App!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>roster::RosterModel</name>
    <message>
        <source>The user name in this card, &quot;%1&quot;, is not the name of its file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
